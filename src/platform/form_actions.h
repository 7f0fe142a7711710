// Driving a form from text: the actions a user takes on its controls, written one after another.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Form;

// ACTIONS are ";"-separated ("\;" is a literal ";") and run in order:
//   NAME=VALUE   sets a control as the user would: the text of an edit, combo or memo (it takes
//                the focus, its change event runs; a read-only one refuses); Y or N for a check
//                box or radio button; a number for a spin edit; a 0-based row of a list, or @TEXT
//                for the row holding TEXT (selecting a row runs the list's change event, not its
//                click)
//   NAME         clicks it
//   NAME@dblclick, NAME@rightclick, NAME@enter (Enter in it), NAME@up, NAME@down (spin arrows)
//   NAME@dblclick=ROW, NAME@rightclick=ROW  on a list: selects ROW (as NAME=ROW) and clicks it
//   NAME@drag=DX  presses the left button on it, moves DX pixels across (negative: leftwards)
//                and lets go
//   NAME@select=L1:C1-L2:C2  selects text in a memo or list (1-based, the end column exclusive;
//                its change event runs)
// Acting on a control moves the focus to it, so the control that had it runs its exit event.
struct FormAction {
  enum class Kind { Set, Click, DblClick, RightClick, Enter, Up, Down, Select, Drag };
  Kind What = Kind::Click;
  std::string Control;
  std::string Value;
};

// The actions of text; false with the reason in error when one is malformed.
bool ParseFormActions(std::string_view text, std::vector<FormAction>& actions, std::string& error);

enum class FormActionStatus {
  Done,
  BadUsage, // an unknown control, an action the control does not take, a malformed value
  Refused,  // the control is disabled or not shown, or the form was closed meanwhile
};

struct FormActionResult {
  FormActionStatus Status = FormActionStatus::Done;
  std::string Reason;
};

// Runs the actions of text on form, stopping at the first that cannot run.
FormActionResult RunFormActions(Form& form, std::string_view text);
// Runs one action, as a front end does for the user's own clicks and keys.
FormActionResult RunFormAction(Form& form, const FormAction& action);
