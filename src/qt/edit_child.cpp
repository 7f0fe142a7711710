// An edit window's MDI child: asks before it closes, then releases the model's window.
#include "qt/edit_child.h"

#include <QCloseEvent>

#include "editor/edit_window.h"
#include "editor/window_list.h"
#include "mainwin/close_edit_window.h"
#include "mainwin/close_query.h"
#include "qt/edit_view.h"

EditChild::EditChild(EditWindow& window, QWidget* parent)
    : QMdiSubWindow(parent), handle_(window.Handle) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWidget(new EditView(window));
}

void EditChild::ShowCaption() {
  const EditWindow* window = FindWindow(handle_);
  if (!window) return;
  // Setting a title relays the child out: only a changed caption (a new file, a save under
  // another name) is set.
  const QString caption = QString::fromLocal8Bit(window->Caption);
  if (windowTitle() != caption) setWindowTitle(caption);
}

void EditChild::closeEvent(QCloseEvent* event) {
  EditWindow* window = FindWindow(handle_);
  if (window && !CloseQuery(*window)) {
    event->ignore();
    return;
  }
  ReleaseView();
  if (window) CloseEditWindow(*window);
  QMdiSubWindow::closeEvent(event);
}

void EditChild::ReleaseView() {
  QWidget* view = widget();
  if (!view) return;
  setWidget(nullptr);
  delete view;
}
