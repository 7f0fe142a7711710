// The main window and the routing of MDI activation and closing to the model.
#include "qt/main_frame.h"

#include <QCloseEvent>
#include <QMdiArea>

#include "editor/edit_window.h"
#include "editor/window_list.h"
#include "mainwin/main_window_state.h"
#include "mainwin/open_edit_window.h"
#include "qt/edit_child.h"

MainFrame::MainFrame(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)) {
  setWindowTitle(QString::fromLatin1(MainWindow.Caption));
  setCentralWidget(area_);
  resize(1024, 720);
  connect(area_, &QMdiArea::subWindowActivated, this, &MainFrame::ChildActivated);
}

// The area activates its remaining children while it is torn down, after this frame is gone.
MainFrame::~MainFrame() {
  disconnect(area_, nullptr, this, nullptr);
}

bool MainFrame::OpenFile(const std::string& path) {
  MainWindow.FileNameBuffer = path;
  if (!OpenEditWindow(true) || !Session.ActiveEdit) return false;
  auto* child = new EditChild(*Session.ActiveEdit);
  area_->addSubWindow(child);
  child->showMaximized();
  return true;
}

void MainFrame::ChildActivated(QMdiSubWindow* child) {
  const auto* edit = qobject_cast<EditChild*>(child);
  if (!edit) return;
  if (EditWindow* window = FindWindow(edit->Handle())) ActivateEditWindow(*window);
}

void MainFrame::closeEvent(QCloseEvent* event) {
  area_->closeAllSubWindows();
  if (area_->subWindowList().isEmpty())
    event->accept();
  else
    event->ignore();
}
