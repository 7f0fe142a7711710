// A Qt window bound to a form model: one widget per control record, the user's input as actions.
#pragma once

#include <QDialog>
#include <QPoint>
#include <functional>
#include <map>
#include <string>

#include "platform/form.h"
#include "platform/form_actions.h"

class QWidget;

class FormWidget : public QDialog, public FormView {
  Q_OBJECT
public:
  // Builds a widget for every control of form, placed as the records say, and binds itself as the
  // form's view for as long as it lives.
  explicit FormWidget(Form& form, QWidget* parent = nullptr);
  ~FormWidget() override;

  // Where the form's Left and Top lie on the screen; by default they are screen coordinates.
  std::function<QPoint(int left, int top)> PlaceOnScreen;

  // The widget standing for the control of that name; none for an unknown name.
  QWidget* Part(const std::string& name) const;
  Form& Model() const { return TheForm; }

  void FormShown(Form& form) override;
  void FormHidden(Form& form) override;
  void FormChanged(Form& form) override;

signals:
  // The user acted on a control: what it did may reach beyond the form.
  void Acted();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  // A resizable form follows the size the user gives its window.
  void resizeEvent(QResizeEvent* event) override;
  void reject() override;

private:
  void Build(const Control& control);
  void Act(FormAction::Kind kind, const std::string& control, const std::string& value = {});
  void Sync();
  Form& TheForm;
  std::map<std::string, QWidget*> Parts;
  bool Syncing = false;
  // The model's place when it was last applied, so that a window the user moved stays there.
  int PlacedLeft = -1;
  int PlacedTop = -1;
};
