# The user flows: each starts the program on files of its own folder and does what a user does.
# Sourced by run_userflows.sh; the steps are in userflow_steps.sh. Positions are in the main
# window's client area: the menu bar's captions sit on its first rows, the text below the toolbar.

AllFlows=(type_save_close_quit menu_close_and_quit cancelled_close_keeps_every_window
  drag_paints_the_block wheel_scrolls_the_text cascade_and_tile tree_trim_to_level_two
  tree_fold_and_save_a_pascal_file)

# The File menu's caption: after the zoomed window's icon, or first when no file is open.
FileMenuX=35
FileMenuBareX=19

# Typing, saving with F2, closing with Shift+F5 (without a question, then answering No), keys
# with no window open, quitting with Alt+Q.
flow_type_save_close_quit() {
  seq 1 30 > a.txt
  seq 1 30 > b.txt
  StartApp a.txt b.txt
  Type "hello"
  Keys F2
  ExpectStartsWith b.txt "hello1"
  Keys shift+F5
  WaitFor "a.txt to become the active window" TitleEnds "/a.txt]"
  Type "zz"
  Keys F2
  ExpectStartsWith a.txt "zz1"
  Type "q"
  Keys shift+F5
  Answer alt+n
  WaitFor "the last window to close" NoFileTitle
  Keys x Down F2
  sleep 0.3
  Running || Fail "the program ended after the last window closed"
  StartsWith a.txt "zz1" || Fail "answering No saved a.txt"
  Keys alt+q
  ExpectExit 0
}

NoFileTitle() {
  [[ "$(TitleOf "$Main")" != *"a.txt"* ]]
}

# File > Close file asks about the change, Yes saves it; File > Quit ends the program.
flow_menu_close_and_quit() {
  seq 1 30 > a.txt
  StartApp a.txt
  Type "m"
  MenuPick $FileMenuX c
  Answer alt+y
  ExpectStartsWith a.txt "m1"
  WaitFor "the window to close" NoFileTitle
  Running || Fail "the program ended with its last window"
  MenuPick $FileMenuBareX q
  ExpectExit 0
}

# Three changed files and the window manager's close: Cancel at the first question keeps the
# program and every window as it was; quitting then asks about each of the three again.
flow_cancelled_close_keeps_every_window() {
  for name in a b c; do seq 1 30 > $name.txt; done
  StartApp a.txt b.txt c.txt
  Type "c"
  ClickTab 1 a.txt
  Type "a"
  ClickTab 2 b.txt
  Type "b"
  Focus "$Main"
  Keys alt+F4
  Answer Escape
  sleep 0.5
  Running || Fail "Cancel did not keep the program"
  HasQuestion && Fail "a question followed the Cancel"
  TitleEnds "/b.txt]" || Fail "the active window changed: $(TitleOf "$Main")"
  for name in a b c; do
    StartsWith $name.txt "1" || Fail "$name.txt was saved"
  done
  Keys alt+q
  Answer alt+y
  Answer alt+y
  Answer alt+y
  ExpectExit 0
  for name in a b c; do
    StartsWith $name.txt "${name}1" || Fail "$name.txt lost its change: $(head -1 $name.txt)"
  done
}

# The file tabs run along the bottom edge, each about 65 pixels wide.
ClickTab() {
  Click $((65 * $1 - 30)) $(($(Geometry HEIGHT) - 12))
  WaitFor "$2 to become the active window" TitleEnds "/$2]"
}

# A drag over the text makes a block that is drawn at once: yellow covers the cells dragged over.
flow_drag_paints_the_block() {
  for i in $(seq 1 40); do echo "line $i with some words to select across"; done > d.txt
  StartApp d.txt
  Grab before.png
  [ "$(BlockCells before.png)" -lt 3000 ] || Fail "the text is yellow already"
  xdotool mousemove --window "$Main" 60 120 mousedown 1 mousemove --window "$Main" 150 160 \
    sleep 0.1 mousemove --window "$Main" 250 200 sleep 0.1 mouseup 1
  WaitFor "the block to be drawn" BlockDrawn
}

# Yellow pixels between the drag's ends; the rectangle holds 10,400.
BlockCells() {
  "$grab" count "$1" 70 125 160 65 '#ffff00'
}

BlockDrawn() {
  Grab after.png
  [ "$(BlockCells after.png)" -gt 6000 ]
}

# Five turns of the wheel over the text move the view and the cursor down the file.
flow_wheel_scrolls_the_text() {
  seq 1 300 > w.txt
  StartApp w.txt
  xdotool mousemove --window "$Main" 400 300 click --repeat 5 --delay 50 5
  sleep 0.3
  Type "W"
  Keys F2
  WaitFor "w.txt to be saved" grep -q W w.txt
  local line
  line=$(grep -n W w.txt | cut -d: -f1)
  [ "$line" -gt 5 ] || Fail "the wheel left the cursor on line $line"
}

# Tile puts the three windows one above the other, vertical-tile mode side by side; cascade keeps
# each window large enough to show its text.
flow_cascade_and_tile() {
  for name in a b c; do echo x > $name.txt; done
  StartApp a.txt b.txt c.txt
  Width=$(Geometry WIDTH)
  Height=$(Geometry HEIGHT)
  Keys ctrl+shift+i
  WaitFor "the windows to be tiled in rows" Arranged rows
  Keys alt+v
  # The mode is a setting the options file keeps: No keeps it to this session.
  Answer alt+n
  WaitFor "the windows to be tiled side by side" Arranged columns
  Keys ctrl+shift+a
  WaitFor "the windows to be cascaded" Arranged cascade
}

# The longest stretch of text background (black) along a line across the main window.
Black() {
  "$grab" span arranged.png "$@" '#000000'
}

Arranged() {
  Grab arranged.png
  local down across
  down=$(Black $((Width * 6 / 10)) 0 $((Width * 6 / 10)) "$Height")
  across=$(Black 0 $((Height / 2)) "$Width" $((Height / 2)))
  case $1 in
  rows) [ "$down" -lt $((Height * 35 / 100)) ] && [ "$down" -gt $((Height / 10)) ] &&
    [ "$across" -gt $((Width * 8 / 10)) ] ;;
  columns) [ "$across" -lt $((Width * 35 / 100)) ] && [ "$across" -gt $((Width / 10)) ] &&
    [ "$(Black $((Width / 6)) 0 $((Width / 6)) "$Height")" -gt $((Height * 6 / 10)) ] ;;
  cascade) [ "$down" -gt $((Height / 2)) ] && [ "$across" -gt $((Width / 2)) ] ;;
  esac
}

# Alt+T shows the tree-trim panel (green) in the status bar; its button "2" hides the third level:
# the three calls vanish from the text and a mark in the margin says lines are hidden there.
flow_tree_trim_to_level_two() {
  printf '%s\n' 'int main(void)' '{' '  if (ready) {' '    first();' '    second();' \
    '    third();' '  }' '  return 0;' '}' > t.c
  StartApp t.c
  Keys alt+t
  WaitFor "the tree-trim panel" TrimPanelShown
  [ "$(HiddenMarks trim.png)" -eq 0 ] || Fail "a hidden-lines mark before trimming"
  local shown
  shown=$(TextBackground trim.png)
  # The level label and the spin arrows come first, then the buttons 1 to 8, 17 pixels apart.
  Click $((PanelLeft + 60)) "$StatusRow"
  WaitFor "the lines of level 3 to be hidden" Trimmed "$shown"
}

TrimPanelShown() {
  Grab trim.png
  StatusRow=$(($(Geometry HEIGHT) - 38))
  local at
  at=$("$grab" first trim.png 0 "$StatusRow" 400 "$StatusRow" '#00ff00') || return 1
  PanelLeft=${at% *}
}

# Cyan marks in the margin of the first rows; black background behind the first rows' text.
HiddenMarks() {
  "$grab" count "$1" 0 45 13 160 '#00ffff'
}

TextBackground() {
  "$grab" count "$1" 14 45 300 160 '#000000'
}

Trimmed() {
  Grab trimmed.png
  [ "$(HiddenMarks trimmed.png)" -gt 0 ] && [ "$(TextBackground trimmed.png)" -gt $(($1 + 300)) ]
}

# The README's tour: F4 trees a Pascal file, Alt+T folds it (the screen then is the README's
# picture, kept in README_PICTURE when that names a file), Alt+T unfolds it, and F2 saves it
# treed after No to the untree question.
flow_tree_fold_and_save_a_pascal_file() {
  printf '%s\r\n' 'program Shapes;' 'procedure Draw(n: Integer);' 'begin' '    if n > 0 then' \
    '    begin' '        Line(n);' '        Draw(n - 1);' '    end;' 'end;' 'procedure Frame;' \
    'begin' '    Draw(3);' '    Line(0);' 'end;' 'begin' '    Frame;' 'end.' > shapes.pas
  StartApp shapes.pas
  Keys F4 alt+t
  WaitFor "the tree-trim panel" TrimPanelShown
  [ -z "${README_PICTURE:-}" ] || cp trim.png "$README_PICTURE"
  Keys alt+t F2
  Answer alt+n
  WaitFor "the treed file to be saved" Saved shapes.pas
}

# The statements of the first procedure hang on the tree drawn into its indentation, written
# in UTF-8 as the file was read.
Saved() {
  [ "$(sed -n 6p "$1")" = $'\xe2\x94\x82   \xe2\x94\x9c\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80Line(n);\r' ]
}
