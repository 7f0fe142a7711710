// Pictures of the main window and the active edit window as Qt draws them.
#pragma once

#include <functional>

#include "platform/window_capture.h"

class QWidget;

class QtWindowCapture : public WindowCapture {
public:
  // activeWindow gives the active edit window's widget, or none.
  QtWindowCapture(QWidget* mainWindow, std::function<QWidget*()> activeWindow)
      : Main(mainWindow), Active(std::move(activeWindow)) {}
  std::optional<ClipImage> MainWindowImage() override;
  std::optional<ClipImage> ActiveWindowImage() override;

private:
  QWidget* Main;
  std::function<QWidget*()> Active;
};
