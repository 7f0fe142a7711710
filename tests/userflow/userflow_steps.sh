# The steps the user flows are made of: the X server, starting the program, keys, the mouse,
# answering its questions, waiting for what the user would see. Sourced by run_userflows.sh,
# which sets quorvane, grab and data.

Limit=${USERFLOW_WAIT:-30}

Fail() {
  echo "  $*" >&2
  [ -f app.log ] && sed 's/^/  program: /' app.log >&2
  exit 1
}

# Polls a command every tenth of a second until it succeeds.
WaitFor() {
  local what=$1
  shift
  local deadline=$((SECONDS + Limit))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || Fail "gave up waiting for $what"
    sleep 0.1
  done
}

# Xvfb picks a free display and names it; openbox manages the windows.
StartDisplay() {
  local folder=$1
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$folder/display" > /dev/null 2>&1 &
  server_pids+=($!)
  local deadline=$((SECONDS + 20))
  until [ -s "$folder/display" ]; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
  export DISPLAY=:$(head -1 "$folder/display")
  openbox > "$folder/openbox.log" 2>&1 &
  server_pids+=($!)
  until xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

Screenshot() {
  "$grab" shot 0 "$1" > /dev/null 2>&1
}

# A program folder of its own for each flow, with a browser chosen so that the start asks nothing.
MakeHome() {
  mkdir -p home
  cp "$data"/*.slf "$data"/*.sct "$data"/*.shc "$data"/*.ssc home/
  awk 'done == 0 && seen && $0 == "####\r" { print "####@ /bin/true **\r"; done = 1; next }
       /^####@/ { seen = 1 } { print }' "$data/params1.ssu" > home/paramsl.ssu
}

# The first visible window whose title matches the pattern (windows may come and go meanwhile).
WindowNamed() {
  xdotool search --onlyvisible --name "$1" 2> /dev/null | head -1
}

HasWindow() {
  [ -n "$(WindowNamed "$1")" ]
}

TitleOf() {
  xdotool getwindowname "$1" 2> /dev/null
}

# Starts the program on the files; the last one is the active window once Main's title names it.
StartApp() {
  MakeHome
  "$quorvane" --home "$PWD/home" "$@" > app.log 2>&1 &
  App=$!
  echo "$App" > app.pid
  WaitFor "the main window" HasWindow "Session Time"
  Main=$(WindowNamed "Session Time")
  [ $# -eq 0 ] || WaitFor "the window of $(basename "${!#}")" TitleEnds "/$(basename "${!#}")]"
  Focus "$Main"
}

TitleEnds() {
  [[ "$(TitleOf "$Main")" == *"$1" ]]
}

Focus() {
  timeout "$Limit" xdotool windowactivate --sync "$1" > /dev/null 2>&1 || Fail "cannot activate window $1"
}

Keys() {
  xdotool key --delay 40 "$@"
}

Type() {
  xdotool type --delay 40 "$1"
}

Running() {
  kill -0 "$App" 2> /dev/null
}

# Waits until the program has ended and checks how.
ExpectExit() {
  WaitFor "the program to end" Stopped
  local status=0
  wait "$App" || status=$?
  [ $status -eq "$1" ] || Fail "the program ended with status $status, not $1"
}

Stopped() {
  ! Running
}

# The question box (titled with the program's name alone) answered with a key: alt and a button's
# letter, or Escape for Cancel.
Answer() {
  WaitFor "a question" HasWindow "^Quorvane$"
  local box
  box=$(WindowNamed "^Quorvane$")
  Focus "$box"
  Keys "$1"
  # The next question may follow at once, in a window of its own.
  WaitFor "the question to go" Gone "$box"
}

Gone() {
  ! xdotool search --onlyvisible --name "^Quorvane$" 2> /dev/null | grep -qx "$1"
}

HasQuestion() {
  HasWindow "^Quorvane$"
}

StartsWith() {
  [ "$(head -c ${#2} "$1")" = "$2" ]
}

ExpectStartsWith() {
  WaitFor "$1 to start with '$2'" StartsWith "$1" "$2"
}

# The main window's client area in a PNG file.
Grab() {
  "$grab" shot "$Main" "$1" > /dev/null 2>&1 || Fail "cannot grab the main window"
}

Geometry() {
  xdotool getwindowgeometry --shell "$Main" | grep "^$1=" | cut -d= -f2
}

Click() {
  xdotool mousemove --window "$Main" "$1" "$2" click 1
}

# Opens a menu of the menu bar with a click on its caption and picks an entry by its letter.
MenuPick() {
  local x=$1 letter=$2
  Click "$x" 9
  sleep 0.3
  Keys "$letter"
}

StopApp() {
  local folder=$1 pid
  [ -f "$folder/app.pid" ] || return 0
  pid=$(cat "$folder/app.pid")
  kill "$pid" 2> /dev/null
  local deadline=$((SECONDS + 5))
  while kill -0 "$pid" 2> /dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
  kill -9 "$pid" 2> /dev/null
  rm -f "$folder/app.pid"
}
