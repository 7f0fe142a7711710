// Forms and their controls: the form order, the focus, showing and hiding, and the forms alive.
#include "platform/form.h"

#include <algorithm>

#include "platform/dialogs.h"

namespace {
// The list is built when the first form registers, so a form that is itself a static object can
// register whatever the order of initialisation.
std::vector<Form*>& LiveForms() {
  static std::vector<Form*> forms;
  return forms;
}
} // namespace

bool Control::Focusable() const {
  return Kind != ControlKind::Label && Kind != ControlKind::Panel;
}

Form::Form(std::string name, std::string caption)
    : Name(std::move(name)), Caption(std::move(caption)) {
  LiveForms().push_back(this);
}

Form::~Form() {
  auto& forms = LiveForms();
  forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
}

Control& Form::Add(ControlKind kind, std::string name, std::string caption) {
  Control& control = Items.emplace_back();
  control.Kind = kind;
  control.Name = std::move(name);
  control.Caption = std::move(caption);
  return control;
}

Control* Form::Find(std::string_view name) {
  for (Control& control : Items)
    if (control.Name == name) return &control;
  return nullptr;
}

const Control* Form::Find(std::string_view name) const {
  for (const Control& control : Items)
    if (control.Name == name) return &control;
  return nullptr;
}

// Follows the Parent names upwards, so a visible button on a visible panel that sits on a hidden
// panel is not showing. A parent name that matches no control counts as the form itself, and the
// bound on depth makes a ring of parents end with false.
bool Form::Showing(const Control& control) const {
  const Control* c = &control;
  // The panels form a tree, so the walk ends at the form itself.
  for (size_t depth = 0; c && depth <= Items.size(); ++depth) {
    if (!c->Visible) return false;
    if (c->Parent.empty()) return true;
    c = Find(c->Parent);
  }
  return c == nullptr;
}

void Form::Focus(Control& control) {
  if (FocusedControl == &control) return;
  Control* left = FocusedControl;
  // The new focus is in place before the exit event runs, so a handler that asks Focused() gets
  // the new control.
  FocusedControl = &control;
  if (left) Control::Fire(left->OnExit);
}

void Form::Show() {
  const bool wasVisible = Visible;
  Visible = true;
  Modal = false;
  if (View) wasVisible ? View->FormChanged(*this) : View->FormShown(*this);
}

void Form::ShowModal() {
  const bool wasVisible = Visible;
  Visible = true;
  Modal = true;
  if (View) wasVisible ? View->FormChanged(*this) : View->FormShown(*this);
  // The view has to hear of the form first, as this call lasts for the whole modal run.
  TheDialogs().RunModal(*this);
}

void Form::Hide() {
  if (!Visible) return;
  Visible = false;
  Modal = false;
  // The focus is dropped without running the control's exit event.
  FocusedControl = nullptr;
  if (View) View->FormHidden(*this);
}

void Form::MakeModeless() {
  if (!Modal) return;
  Modal = false;
  if (View) View->FormChanged(*this);
}

void Form::Close() {
  Control* close = Find(CloseControl);
  if (close) Control::Fire(close->OnClick);
  // Does nothing when the click handler has already hidden the form, so the view is told once.
  Hide();
}

void Form::Changed() {
  if (View && Visible) View->FormChanged(*this);
}

// When several live forms share a name, the one constructed first is found.
Form* FindForm(std::string_view name) {
  for (Form* form : LiveForms())
    if (form->Name == name) return form;
  return nullptr;
}

Control& Place(Control& c, std::string parent, int left, int top, int width, int height) {
  c.Parent = std::move(parent);
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  return c;
}
