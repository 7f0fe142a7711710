// The main window: an MDI area holding one child per open edit window.
#pragma once

#include <QMainWindow>
#include <string>

class QMdiArea;
class QMdiSubWindow;

class MainFrame : public QMainWindow {
  Q_OBJECT
public:
  explicit MainFrame(QWidget* parent = nullptr);
  ~MainFrame() override;

  // Opens the existing file in a new child window; false when no window was opened.
  bool OpenFile(const std::string& path);
  QMdiArea* Area() const { return area_; }

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void ChildActivated(QMdiSubWindow* child);
  QMdiArea* area_;
};
