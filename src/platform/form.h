// Forms as models: a form owns named control records whose properties the behaviour reads and sets.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class ControlKind {
  Button,     // cmd, spd: caption, a click
  Check,      // chk: caption, checked
  Radio,      // rdo: caption, checked, one of its group
  Edit,       // txt: one line of text
  Combo,      // cbo: one line of text and a drop-down list of items
  Memo,       // mem: text of several lines
  SpinEdit,   // spn: a number between Min and Max with up and down arrows
  SpinButton, // spn: up and down arrows only
  List,       // lst: items, one or several selected
  Label,      // lbl: caption
  Panel,      // pnl, grp: caption, holds other controls
};

// A text range selected in a memo or list of lines: 1-based, the end column exclusive.
struct TextSelection {
  int Line1 = 0;
  int Col1 = 0;
  int Line2 = 0;
  int Col2 = 0;
};

struct Control {
  ControlKind Kind = ControlKind::Button;
  std::string Name;
  std::string Parent; // the panel the control sits on; empty for the form itself
  std::string Caption;
  std::string Text;
  std::string Hint;
  std::string Group; // radio buttons of one group uncheck each other
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;
  // An edit or memo that shows text the user selects but cannot change; a read-only memo is a
  // list of lines, shown unwrapped.
  bool ReadOnly = false;
  std::vector<std::string> Items;
  std::vector<int> Selected; // rows of a list; empty for none
  bool MultiSelect = false;
  int Value = 0; // a spin edit's number; the row a list shows at its top
  int Min = 0;
  int Max = 0;
  int Step = 1;           // a spin edit's arrows move its number by this much
  std::string Colour;     // the background colour's name; empty for the kind's own
  std::string FontColour; // the text colour's name; empty for the kind's own
  std::string FontName;   // the family the text is shown in; empty for the kind's own
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  TextSelection Selection; // of a memo or list: a selection of its text changes it

  // The events the behaviour handles; none for an event the control ignores.
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void()> OnRightClick;
  std::function<void()> OnChange; // the text, value or selection changed
  std::function<void()> OnExit;   // the control lost the focus
  std::function<void()> OnEnterKey;
  std::function<void()> OnUp;
  std::function<void()> OnDown;
  std::function<void(int)> OnDrag; // a left-button drag across it, by that many pixels

  // Whether the control can hold the keyboard focus.
  bool Focusable() const;
  static void Fire(const std::function<void()>& event) {
    if (event) event();
  }
};

class FormView;

class Form {
public:
  // Registers the form under its name for as long as it lives.
  Form(std::string name, std::string caption);
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string Name;
  std::string Caption;
  bool Visible = false;
  bool Modal = false;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  std::string Hint;
  // The user may resize the window; Width and Height then follow it and OnResize lays the
  // controls out again.
  bool Resizable = false;
  std::function<void()> OnResize;
  // The control whose click closes the form as its Close or Cancel would; empty: hiding it.
  std::string CloseControl;
  // Brings controls that show state kept elsewhere up to date before they are read.
  std::function<void()> OnRefresh;
  // A listing of the form's own for batch mode's --show, in place of its control lines.
  std::function<std::string()> Listing;
  // The form's window became the active window.
  std::function<void()> OnActivate;
  // The window a front end shows for the form, told when the form is shown, hidden or changed.
  FormView* View = nullptr;

  // Adds a control at the end of the form order; the reference stays valid while the form lives.
  // A panel comes before the controls that sit on it.
  Control& Add(ControlKind kind, std::string name, std::string caption = {});
  Control* Find(std::string_view name);
  const Control* Find(std::string_view name) const;
  const std::deque<Control>& Controls() const { return Items; }
  // Shown: the control and every panel it sits on are visible.
  bool Showing(const Control& control) const;

  // The focus moves to control; the control that had it runs its exit event first.
  void Focus(Control& control);
  Control* Focused() const { return FocusedControl; }
  void DropFocus() { FocusedControl = nullptr; }

  // Shows the form without waiting (modeless).
  void Show();
  // Shows the form and waits until it is hidden or made modeless (through the dialogs port).
  void ShowModal();
  // Hides it, ending a modal run.
  void Hide();
  // A modal form becomes modeless at once, ending the modal run but staying shown.
  void MakeModeless();
  // Closes it as its Close or Cancel would.
  void Close();
  // Tells the front end's window that properties changed.
  void Changed();

private:
  std::deque<Control> Items;
  Control* FocusedControl = nullptr;
};

// A front end's window bound to a form.
class FormView {
public:
  virtual ~FormView() = default;
  virtual void FormShown(Form& form) = 0;
  virtual void FormHidden(Form& form) = 0;
  virtual void FormChanged(Form& form) = 0;
};

// Puts control c on the panel parent (empty: the form) at that place and size; gives back c.
Control& Place(Control& c, std::string parent, int left, int top, int width, int height);

// The form of that name among those alive; none when there is none.
Form* FindForm(std::string_view name);
