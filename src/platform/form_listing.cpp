// Printing a form's controls.
#include "platform/form_listing.h"

#include "platform/form.h"

namespace {

const char* YesNo(bool on) {
  return on ? "Y" : "N";
}

bool HasCaption(ControlKind kind) {
  return kind == ControlKind::Button || kind == ControlKind::Check || kind == ControlKind::Radio ||
         kind == ControlKind::Label || kind == ControlKind::Panel;
}

bool HasText(ControlKind kind) {
  return kind == ControlKind::Edit || kind == ControlKind::Combo || kind == ControlKind::Memo;
}

// The separator goes before each item but the first, so three items give "a|b|c" and an empty list
// gives an empty text.
std::string Joined(const Control& c) {
  std::string text;
  for (size_t i = 0; i < c.Items.size(); ++i)
    text += (i ? "|" : "") + c.Items[i];
  return text;
}

// Rows appear in the order Selected holds them: {2, 5} prints as "2,5".
std::string SelectedRows(const Control& c) {
  if (c.Selected.empty()) return "-1";
  std::string text;
  for (size_t i = 0; i < c.Selected.size(); ++i)
    text += (i ? "," : "") + std::to_string(c.Selected[i]);
  return text;
}

} // namespace

// Doubling the backslashes keeps a real line break apart from a backslash followed by "n" in the
// text: the first prints as "\n", the second as "\\n".
std::string OneLineValue(std::string_view text) {
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      line += "\\\\";
    } else if (text[i] == '\r' || text[i] == '\n') {
      // A carriage return with its line feed counts as one break, while either of them alone is a
      // break of its own.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      line += "\\n";
    } else {
      line += text[i];
    }
  }
  return line;
}

void ListForm(Form& form, std::ostream& out) {
  // Comes before anything is read, so that both a custom listing and the lines below show current
  // values.
  if (form.OnRefresh) form.OnRefresh();
  // A form's own listing replaces everything, the caption and visible lines included.
  if (form.Listing) {
    out << form.Listing();
    return;
  }
  const std::string& f = form.Name;
  out << f << ".caption=" << OneLineValue(form.Caption) << '\n';
  out << f << ".visible=" << YesNo(form.Visible) << '\n';
  for (const Control& c : form.Controls()) {
    const std::string prefix = f + "." + c.Name + ".";
    if (HasCaption(c.Kind)) out << prefix << "caption=" << OneLineValue(c.Caption) << '\n';
    if (HasText(c.Kind)) out << prefix << "text=" << OneLineValue(c.Text) << '\n';
    if (c.Kind == ControlKind::Check || c.Kind == ControlKind::Radio)
      out << prefix << "checked=" << YesNo(c.Checked) << '\n';
    out << prefix << "enabled=" << YesNo(c.Enabled) << '\n';
    // This is the control's own flag, not Form::Showing, so a control on a hidden panel can still
    // print Y.
    out << prefix << "visible=" << YesNo(c.Visible) << '\n';
    if (c.Kind == ControlKind::Combo || c.Kind == ControlKind::List)
      out << prefix << "items=" << OneLineValue(Joined(c)) << '\n';
    if (c.Kind == ControlKind::List) out << prefix << "selected=" << SelectedRows(c) << '\n';
    // Lines count from 1, so the default Line1 of 0 means that nothing is selected.
    if (c.Kind == ControlKind::Memo && c.Selection.Line1 > 0)
      out << prefix << "selection=" << c.Selection.Line1 << ':' << c.Selection.Col1 << '-'
          << c.Selection.Line2 << ':' << c.Selection.Col2 << '\n';
    if (c.Kind == ControlKind::SpinEdit) out << prefix << "value=" << c.Value << '\n';
    if (!c.Hint.empty()) out << prefix << "hint=" << OneLineValue(c.Hint) << '\n';
    if (!c.Colour.empty()) out << prefix << "colour=" << c.Colour << '\n';
    if (!c.FontColour.empty()) out << prefix << "fontcolour=" << c.FontColour << '\n';
    if (!c.FontName.empty()) out << prefix << "font=" << c.FontName << '\n';
  }
}
