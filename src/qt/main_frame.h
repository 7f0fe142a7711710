// The main window: menus, an MDI area holding one child per open edit window, and the file tabs.
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <string>

#include "mainwin/main_window_state.h"
#include "qt/qt_front_end.h"

class AssistLineWidget;
class EditWindow;
class FormWidget;
class MenuBar;
class QMdiArea;
class QMdiSubWindow;
class QTabBar;
class QTimer;
class ToolbarWidget;

class MainFrame : public QMainWindow {
  Q_OBJECT
public:
  explicit MainFrame(QWidget* parent = nullptr);
  ~MainFrame() override;

  // Opens the existing file in a new child window; false when no window was opened.
  bool OpenFile(const std::string& path);
  QMdiArea* Area() const { return area_; }
  QTabBar* Tabs() const { return tabs_; }
  // Brings the screen in line with the model: a child for every new edit window, the tab labels
  // and selection, the arrangement, the caption and the menus.
  void Sync();
  // Closes the window's child from the event loop, after the command that asked for it.
  void CloseLater(WindowHandle handle);
  // Makes the window the active one and its child the active child.
  void BringForward(EditWindow& window);
  // Shows the toolbar and the assist line as the model has them and arranges the children again.
  void Relayout();
  // Quits the application once the first edit window has painted (start-up measurements).
  void QuitOnFirstPaint() { quitOnFirstPaint_ = true; }

signals:
  // The main window closed with the user's consent: the session is over.
  void Closed();

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Keys while no edit window is open: the codes that run without one ("AQ", "FC" ...).
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void ChildActivated(QMdiSubWindow* child);
  // What follows every input: the work of Timer1 (it ticks on its own only while a drag
  // auto-scrolls), then the screen brought in line with the model.
  void AfterInput();
  // The same once the event loop is back, once for all the input handled until then.
  void AfterInputLater();
  void Timer1Work();
  // PELLORAND sleeps through the ticks that only count.
  void SchedulePellorand();
  // Children whose window the model has let go.
  bool RemoveClosedChildren();
  // Follows the model's arrangement; again arranges the children even when it did not change.
  void Arrange(bool again);
  QtFrontEnd frontEnd_{*this};
  QMdiArea* area_;
  QTabBar* tabs_;
  MenuBar* menus_;
  ToolbarWidget* toolbar_;
  AssistLineWidget* assist_;
  FormWidget* find_;
  FormWidget* markers_;  // the jump-to marker panel, floating over the frame
  FormWidget* recovery_; // the text recovery window, floating and resizable
  FormWidget* print_;
  FormWidget* charPicker_;
  FormWidget* script_;
  // The palette, RGB and special-character panels, floating over the frame.
  FormWidget* palette_;
  FormWidget* rgb_;
  FormWidget* charPanel_;
  FormWidget* reference_;
  FormWidget* languageDialog_;
  QTimer* pellorand_;
  QTimer* timer1_;
  int64_t pellorandTicks_ = 0;
  WindowArrangement shownArrangement_ = WindowArrangement::Zoomed;
  bool shownSideBySide_ = false;
  bool syncing_ = false;
  bool afterInputQueued_ = false;
  bool quitOnFirstPaint_ = false;
  bool showsHeader_ = false;
  bool maximizedOnce_ = false;
};
