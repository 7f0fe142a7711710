// A form's stand-in window: the form's real window is built the first time the form shows.
#pragma once

#include <QPoint>
#include <QPointer>
#include <functional>
#include <string>

#include "platform/form.h"

class FormWidget;
class QWidget;

// Building a form's widgets costs start-up time for a window the user may never open: the
// stand-in binds itself as the form's view and builds the FormWidget when the form first shows
// (at once when it is visible already), which then takes over as the view. placeOnScreen becomes
// the window's PlaceOnScreen; acted, when given, runs on the window's Acted signal.
class FormOnDemand : public FormView {
public:
  FormOnDemand(Form& form, QWidget* parent,
               std::function<QPoint(int left, int top)> placeOnScreen = {},
               std::function<void()> acted = {});
  ~FormOnDemand() override;
  FormOnDemand(const FormOnDemand&) = delete;
  FormOnDemand& operator=(const FormOnDemand&) = delete;

  void FormShown(Form& form) override;
  void FormHidden(Form& form) override;
  void FormChanged(Form& form) override;

private:
  FormWidget* Build();

  Form& form_;
  const std::string name_; // to find out whether the form still lives
  QPointer<QWidget> parent_;
  std::function<QPoint(int left, int top)> placeOnScreen_;
  std::function<void()> acted_;
  QPointer<FormWidget> widget_;
};
