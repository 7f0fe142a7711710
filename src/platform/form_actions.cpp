// Reading form actions and carrying them out on the controls.
#include "platform/form_actions.h"

#include <algorithm>
#include <charconv>

#include "platform/form.h"

namespace {

struct EventName {
  std::string_view Word;
  FormAction::Kind Kind;
};

constexpr EventName kEvents[] = {
    {"dblclick", FormAction::Kind::DblClick}, {"rightclick", FormAction::Kind::RightClick},
    {"enter", FormAction::Kind::Enter},       {"up", FormAction::Kind::Up},
    {"down", FormAction::Kind::Down},
};

// Cuts the text at each ";" that has no backslash before it: "a\;b;c" gives "a;b" and "c". A
// backslash before any other character stays as it is. Empty text gives one empty part, as does a
// trailing ";" at the end, and ParseFormActions rejects such a part because it names no control.
std::vector<std::string> SplitActions(std::string_view text) {
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == ';') {
      parts.back() += ';';
      ++i;
    } else if (text[i] == ';') {
      parts.emplace_back();
    } else {
      parts.back() += text[i];
    }
  }
  return parts;
}

// The whole text must be a number that fits an int: "12a", " 12" and "+12" all fail. A false
// result can still leave value changed, since "12a" stores 12 before the leftover letter is
// noticed.
bool ParseNumber(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseSelection(std::string_view text, TextSelection& selection) {
  const size_t dash = text.find('-');
  if (dash == std::string_view::npos) return false;
  const auto point = [](std::string_view p, int& line, int& col) {
    const size_t colon = p.find(':');
    return colon != std::string_view::npos && ParseNumber(p.substr(0, colon), line) &&
           ParseNumber(p.substr(colon + 1), col) && line >= 1 && col >= 1;
  };
  return point(text.substr(0, dash), selection.Line1, selection.Col1) &&
         point(text.substr(dash + 1), selection.Line2, selection.Col2);
}

FormActionResult Bad(std::string reason) {
  return {FormActionStatus::BadUsage, std::move(reason)};
}

void CheckRadio(Form& form, Control& radio) {
  // Controls() gives only const access, so each radio button of the group is looked up again by
  // name to be changed. The buttons unchecked here get no click event.
  for (const Control& other : form.Controls())
    if (other.Kind == ControlKind::Radio && other.Group == radio.Group)
      form.Find(other.Name)->Checked = false;
  radio.Checked = true;
}

// Selects the row of a list that value names: a 0-based number or @TEXT.
FormActionResult SelectRow(Form& form, Control& c, const std::string& value) {
  if (c.Kind != ControlKind::List) return Bad(c.Name + " has no rows");
  int row = -1;
  if (value.starts_with('@')) {
    // Among rows with the same text the first one is taken.
    const auto it = std::find(c.Items.begin(), c.Items.end(), value.substr(1));
    if (it == c.Items.end()) return Bad(c.Name + " has no row \"" + value.substr(1) + "\"");
    row = static_cast<int>(it - c.Items.begin());
  } else if (!ParseNumber(value, row) || row < 0 || row >= static_cast<int>(c.Items.size())) {
    return Bad(c.Name + " has no row " + value);
  }
  // The focus moves only once the row is known to exist, so a bad row leaves both focus and
  // selection as they were.
  form.Focus(c);
  // The row replaces the whole selection, in a multi-select list too. No change event runs here
  // because the double-click and right-click actions also select through this method; SetControl
  // runs the event itself.
  c.Selected = {row};
  return {};
}

FormActionResult SetControl(Form& form, Control& c, const std::string& value) {
  switch (c.Kind) {
  case ControlKind::Edit:
  case ControlKind::Combo:
  case ControlKind::Memo:
    // Tested before the focus moves, so a refused action does not set off the exit event of
    // another control.
    if (c.ReadOnly) return {FormActionStatus::Refused, c.Name + " is read-only"};
    form.Focus(c);
    // Setting the text already there moves the focus but runs no change event.
    if (c.Text != value) {
      c.Text = value;
      Control::Fire(c.OnChange);
    }
    return {};
  case ControlKind::Check:
  case ControlKind::Radio: {
    if (value != "Y" && value != "N") return Bad(c.Name + " takes Y or N, not \"" + value + "\"");
    const bool on = value == "Y";
    form.Focus(c);
    // A box or button already in the wanted state takes the focus but gets no click event, unlike
    // Click, which runs the event each time.
    if (c.Checked == on) return {};
    if (c.Kind == ControlKind::Radio && on)
      CheckRadio(form, c);
    else
      c.Checked = on;
    // Unchecking a radio button runs no click event, since a user's click on one can only check
    // it.
    if (on || c.Kind == ControlKind::Check) Control::Fire(c.OnClick);
    return {};
  }
  case ControlKind::SpinEdit: {
    int number = 0;
    if (!ParseNumber(value, number)) return Bad(c.Name + " takes a number, not \"" + value + "\"");
    form.Focus(c);
    // std::clamp needs its lower bound not to exceed the upper one, so a Max below Min is raised
    // to Min. With Min 1 and Max 10, the number 25 becomes 10.
    number = std::clamp(number, c.Min, std::max(c.Min, c.Max));
    if (c.Value != number) {
      c.Value = number;
      Control::Fire(c.OnChange);
    }
    return {};
  }
  case ControlKind::List: {
    FormActionResult picked = SelectRow(form, c, value);
    if (picked.Status == FormActionStatus::Done) Control::Fire(c.OnChange);
    return picked;
  }
  default:
    return Bad(c.Name + " cannot be set");
  }
}

// The focus moves first, so the exit event of the control left behind runs before this one
// changes. Checked is updated before OnClick, so the handler reads the new state. A label or panel
// can be clicked too, but leaves the focus where it is.
void Click(Form& form, Control& c) {
  if (c.Focusable()) form.Focus(c);
  if (c.Kind == ControlKind::Check) c.Checked = !c.Checked;
  if (c.Kind == ControlKind::Radio) CheckRadio(form, c);
  Control::Fire(c.OnClick);
}

FormActionResult Spin(Form& form, Control& c, bool up) {
  if (c.Kind != ControlKind::SpinEdit && c.Kind != ControlKind::SpinButton)
    return Bad(c.Name + " has no spin arrows");
  form.Focus(c);
  if (c.Kind == ControlKind::SpinEdit) {
    // A Step of zero or less counts as 1, so the arrows still move the number and in the right
    // direction.
    const int step = std::max(c.Step, 1);
    const int number = std::clamp(c.Value + (up ? step : -step), c.Min, std::max(c.Min, c.Max));
    // At a limit the number stays put and no change event runs: with Max 10 and Step 5, 8 goes to
    // 10, and the next press changes nothing. The arrow's own event below runs either way.
    if (number != c.Value) {
      c.Value = number;
      Control::Fire(c.OnChange);
    }
  }
  Control::Fire(up ? c.OnUp : c.OnDown);
  return {};
}

// The checks are made afresh for each action, because an event run by an earlier one may have
// hidden the form or disabled the control. An unknown name is bad usage; a control that exists but
// cannot be used now is a refusal.
FormActionResult RunOne(Form& form, const FormAction& action) {
  Control* found = form.Find(action.Control);
  if (!found) return Bad(form.Name + " has no control " + action.Control);
  Control& c = *found;
  if (!form.Visible) return {FormActionStatus::Refused, form.Name + " is not shown"};
  if (!form.Showing(c)) return {FormActionStatus::Refused, c.Name + " is not shown"};
  if (!c.Enabled) return {FormActionStatus::Refused, c.Name + " is disabled"};
  switch (action.What) {
  case FormAction::Kind::Set:
    return SetControl(form, c, action.Value);
  case FormAction::Kind::Click:
    Click(form, c);
    return {};
  case FormAction::Kind::DblClick:
  case FormAction::Kind::RightClick: {
    // On a list the click may name the row it falls on, which it selects first.
    if (!action.Value.empty()) {
      FormActionResult picked = SelectRow(form, c, action.Value);
      if (picked.Status != FormActionStatus::Done) return picked;
    } else if (action.What == FormAction::Kind::DblClick && c.Focusable()) {
      form.Focus(c);
    }
    Control::Fire(action.What == FormAction::Kind::DblClick ? c.OnDblClick : c.OnRightClick);
    return {};
  }
  case FormAction::Kind::Drag: {
    int pixels = 0;
    const std::string& value = action.Value;
    // std::from_chars reads a minus sign but not a plus, so a leading "+" is stepped over: "+12"
    // gives 12 and "-5" gives -5. An empty value fails the test below.
    const char* first = value.data() + (value.starts_with('+') ? 1 : 0);
    const auto [end, error] = std::from_chars(first, value.data() + value.size(), pixels);
    if (error != std::errc() || end != value.data() + value.size())
      return Bad("a drag needs a number of pixels: \"" + value + "\"");
    if (!c.OnDrag) return Bad(c.Name + " cannot be dragged");
    c.OnDrag(pixels);
    return {};
  }
  case FormAction::Kind::Enter:
    if (!c.Focusable()) return Bad(c.Name + " takes no keys");
    form.Focus(c);
    Control::Fire(c.OnEnterKey);
    return {};
  case FormAction::Kind::Up:
  case FormAction::Kind::Down:
    return Spin(form, c, action.What == FormAction::Kind::Up);
  case FormAction::Kind::Select: {
    if (c.Kind != ControlKind::Memo && c.Kind != ControlKind::List)
      return Bad(c.Name + " holds no lines to select");
    TextSelection selection;
    ParseSelection(action.Value, selection);
    form.Focus(c);
    c.Selection = selection;
    Control::Fire(c.OnChange);
    return {};
  }
  }
  return {};
}

} // namespace

bool ParseFormActions(std::string_view text, std::vector<FormAction>& actions, std::string& error) {
  actions.clear();
  for (const std::string& part : SplitActions(text)) {
    FormAction action;
    // The first "=" or "@" decides the kind of action, so "txt=a@b" sets the text "a@b". With
    // neither mark the whole part is the name and the action is a click.
    const size_t mark = part.find_first_of("=@");
    action.Control = part.substr(0, mark);
    if (action.Control.empty()) {
      error = "a form action needs a control name: \"" + part + "\"";
      return false;
    }
    if (mark == std::string::npos) {
      action.What = FormAction::Kind::Click;
    } else if (part[mark] == '=') {
      action.What = FormAction::Kind::Set;
      action.Value = part.substr(mark + 1);
    } else {
      const std::string event = part.substr(mark + 1);
      const auto known = std::find_if(std::begin(kEvents), std::end(kEvents),
                                      [&](const EventName& e) { return e.Word == event; });
      // Matches "word=ROW" with at least one character after the "=", so "dblclick=3" gives the
      // value "3" while "dblclick=" is rejected. The value itself is not checked until the action
      // runs.
      const auto onRow = [&](std::string_view word, FormAction::Kind kind) {
        if (!event.starts_with(word) || event.size() <= word.size() + 1 ||
            event[word.size()] != '=')
          return false;
        action.What = kind;
        action.Value = event.substr(word.size() + 1);
        return true;
      };
      TextSelection selection;
      // The whole event must equal a known word here, so "dblclick=3" falls through to the forms
      // that carry a value.
      if (known != std::end(kEvents)) {
        action.What = known->Kind;
      } else if (event.starts_with("select=") && ParseSelection(event.substr(7), selection)) {
        action.What = FormAction::Kind::Select;
        // The range is only checked at this point and kept as text; RunOne reads it again into the
        // control's selection.
        action.Value = event.substr(7);
      } else if (!onRow("rightclick", FormAction::Kind::RightClick) &&
                 !onRow("dblclick", FormAction::Kind::DblClick) &&
                 !onRow("drag", FormAction::Kind::Drag)) {
        error = "unknown form action \"" + part + "\"";
        return false;
      }
    }
    actions.push_back(std::move(action));
  }
  return true;
}

FormActionResult RunFormActions(Form& form, std::string_view text) {
  std::vector<FormAction> actions;
  std::string error;
  if (!ParseFormActions(text, actions, error)) return Bad(error);
  // All names are checked before anything runs, so a misspelt control in the last action leaves
  // the form untouched.
  for (const FormAction& action : actions)
    if (!form.Find(action.Control)) return Bad(form.Name + " has no control " + action.Control);
  if (form.OnRefresh) form.OnRefresh();
  for (const FormAction& action : actions) {
    FormActionResult result = RunFormAction(form, action);
    // The actions already carried out are not undone.
    if (result.Status != FormActionStatus::Done) return result;
  }
  return {};
}

FormActionResult RunFormAction(Form& form, const FormAction& action) {
  FormActionResult result = RunOne(form, action);
  // The view is told whatever the result was. If the action hid the form, Changed does nothing.
  form.Changed();
  return result;
}
