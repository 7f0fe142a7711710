// A form's stand-in window: the form's real window is built the first time the form shows.
#include "qt/form_on_demand.h"

#include "qt/form_widget.h"

FormOnDemand::FormOnDemand(Form& form, QWidget* parent,
                           std::function<QPoint(int left, int top)> placeOnScreen,
                           std::function<void()> acted)
    : form_(form), name_(form.Name), parent_(parent), placeOnScreen_(std::move(placeOnScreen)),
      acted_(std::move(acted)) {
  if (form.Visible)
    Build();
  else
    form.View = this;
}

FormOnDemand::~FormOnDemand() {
  // A new session may have replaced the form meanwhile.
  if (FindForm(name_) == &form_ && form_.View == this) form_.View = nullptr;
}

FormWidget* FormOnDemand::Build() {
  if (!widget_) {
    widget_ = new FormWidget(form_, parent_, placeOnScreen_);
    if (acted_) QObject::connect(widget_, &FormWidget::Acted, widget_, acted_);
  }
  return widget_;
}

void FormOnDemand::FormShown(Form& form) {
  Build()->FormShown(form);
}

// A form that never showed has nothing on the screen to hide.
void FormOnDemand::FormHidden(Form&) {}

void FormOnDemand::FormChanged(Form& form) {
  if (form.Visible) Build()->FormChanged(form);
}
