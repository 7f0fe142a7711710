// The MDI child window around one edit window's view.
#pragma once

#include <QMdiSubWindow>

#include "core/session_options.h"

class EditWindow;

class EditChild : public QMdiSubWindow {
  Q_OBJECT
public:
  // Shows the window's view. The child deletes itself when it closes, and the model's window
  // with it.
  explicit EditChild(EditWindow& window, QWidget* parent = nullptr);
  // Captions the child with its window's caption when that has changed.
  void ShowCaption();

  WindowHandle Handle() const { return handle_; }
  // Deletes the view, which holds a reference to the model's window: it goes before the window.
  void ReleaseView();

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  WindowHandle handle_;
};
