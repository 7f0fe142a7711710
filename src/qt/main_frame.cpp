// The main window and the routing of MDI activation, tabs, timers and closing to the model.
#include "qt/main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "editor/edit_window.h"
#include "editor/window_list.h"
#include "mainwin/autosave.h"
#include "mainwin/char_panel.h"
#include "mainwin/char_picker.h"
#include "mainwin/close_edit_window.h"
#include "mainwin/close_query.h"
#include "mainwin/file_tabs.h"
#include "mainwin/find_dialog.h"
#include "mainwin/help_pages.h"
#include "mainwin/language_dialog.h"
#include "mainwin/main_menu.h"
#include "mainwin/marker_panel.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/palette_panel.h"
#include "mainwin/print_dialog.h"
#include "mainwin/quick_reference.h"
#include "mainwin/recovery_window.h"
#include "mainwin/rgb_panel.h"
#include "mainwin/script_dialog.h"
#include "mainwin/session_start.h"
#include "mainwin/toolbar.h"
#include "qt/assist_line_widget.h"
#include "qt/child_layout.h"
#include "qt/edit_child.h"
#include "qt/edit_view.h"
#include "qt/form_on_demand.h"
#include "qt/key_map.h"
#include "qt/menu_bar.h"
#include "qt/start_picture.h"
#include "qt/toolbar_widget.h"

namespace {

constexpr int kPellorandTickMs = 300;
constexpr int kTimer1TickMs = 50;

// A dialog's place in the middle of the screen, whatever place its form asks for.
std::function<QPoint(int, int)> CentredOnScreen(const Form& form) {
  return [&form](int, int) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint centre = screen ? screen->availableGeometry().center() : QPoint(0, 0);
    return centre - QPoint(form.Width / 2, form.Height / 2);
  };
}

double Now() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

EditChild* ChildOf(QMdiArea* area, WindowHandle handle) {
  for (QMdiSubWindow* sub : area->subWindowList())
    if (auto* child = qobject_cast<EditChild*>(sub); child && child->Handle() == handle)
      return child;
  return nullptr;
}

} // namespace

MainFrame::MainFrame(QWidget* parent)
    : QMainWindow(parent), area_(new QMdiArea), tabs_(new QTabBar), pellorand_(new QTimer(this)),
      timer1_(new QTimer(this)) {
  setWindowTitle(QString::fromLatin1(MainWindow.Caption));
  auto* centre = new QWidget;
  auto* layout = new QVBoxLayout(centre);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(area_, 1);
  layout->addWidget(tabs_);
  setCentralWidget(centre);
  tabs_->setShape(QTabBar::RoundedSouth);
  tabs_->setExpanding(false);
  tabs_->hide();
  tabs_->installEventFilter(this);
  menus_ = new MenuBar(menuBar(), [this] { AfterInput(); });
  // The toolbar and the assist line stand above the edit windows; the floating toolbar floats
  // over them. Their codes go to the active window as menu picks do.
  toolbar_ = new ToolbarWidget(centre);
  assist_ = new AssistLineWidget(centre);
  layout->insertWidget(0, toolbar_);
  layout->insertWidget(1, assist_);
  const auto runCode = [this](const std::string& code) {
    RunMenuCode(code);
    AfterInput();
  };
  connect(toolbar_, &ToolbarWidget::CodeClicked, this, runCode);
  connect(assist_, &AssistLineWidget::CodeClicked, this, runCode);
  connect(toolbar_, &ToolbarWidget::HelpRequested, this, [](int number) { FormHelp(number); });
  resize(1024, 720);
  connect(area_, &QMdiArea::subWindowActivated, this, &MainFrame::ChildActivated);
  InstallFrontEnd(&frontEnd_);
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
    if (syncing_) return;
    SelectTab(index);
    AfterInput();
  });
  pellorand_->setSingleShot(true);
  connect(pellorand_, &QTimer::timeout, this, [this] {
    PellorandTicks(Now(), pellorandTicks_);
    pellorandTicks_ = 0;
    Sync();
  });
  // The floating windows are built when they first show. The find/replace dialog's place follows
  // the hit in the active edit window; the print dialog stands in the middle of the screen.
  const auto nearActiveWindow = [this](int left, int top) {
    QMdiSubWindow* active = area_->activeSubWindow();
    QWidget* view = active ? active->widget() : area_;
    return view->mapToGlobal(QPoint(left, top));
  };
  const auto overFrame = [this](int left, int top) { return mapToGlobal(QPoint(left, top)); };
  // A jump or a copy from a floating panel changes the windows as a menu pick would.
  const auto acted = [this] { AfterInputLater(); };
  find_ = std::make_unique<FormOnDemand>(TheFindDialog().Window, this, nearActiveWindow);
  print_ = std::make_unique<FormOnDemand>(ThePrintDialog().Window, this,
                                          CentredOnScreen(ThePrintDialog().Window));
  charPicker_ = std::make_unique<FormOnDemand>(TheCharPicker().Window, this);
  script_ = std::make_unique<FormOnDemand>(TheScriptDialog().Window, this);
  markers_ = std::make_unique<FormOnDemand>(MarkerPanel(), this, overFrame, acted);
  recovery_ = std::make_unique<FormOnDemand>(RecoveryWindow(), this, overFrame, acted);
  palette_ = std::make_unique<FormOnDemand>(ThePalettePanel().Window, this, overFrame);
  rgb_ = std::make_unique<FormOnDemand>(TheRgbPanel().Window, this, overFrame);
  charPanel_ = std::make_unique<FormOnDemand>(TheCharPanel().Window, this, overFrame);
  // The quick reference window opens beside the caret of the active edit window.
  reference_ = std::make_unique<FormOnDemand>(TheQuickReference().Window, this, nearActiveWindow);
  // The language and template dialog, centred on the screen like the print dialog.
  languageDialog_ = std::make_unique<FormOnDemand>(LanguageDialogWindow(), this,
                                                   CentredOnScreen(LanguageDialogWindow()));
  timer1_->setInterval(kTimer1TickMs);
  connect(timer1_, &QTimer::timeout, this, [this] {
    Timer1Work();
    if (!Timer1Due()) timer1_->stop();
  });
}

// The area activates its remaining children while it is torn down, after this frame is gone.
MainFrame::~MainFrame() {
  InstallFrontEnd(nullptr);
  disconnect(area_, nullptr, this, nullptr);
  disconnect(tabs_, nullptr, this, nullptr);
  for (QMdiSubWindow* sub : area_->subWindowList())
    disconnect(sub, nullptr, this, nullptr);
}

void MainFrame::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (MainWindow.Stage != StartupStage::Launched) return;
  ActivateMainWindow();
  // The start picture fills the window until the first file opens.
  const QPixmap header = StartPicture(Session.ProgramFolder, area_->viewport()->size());
  if (!header.isNull()) {
    area_->setBackground(header);
    showsHeader_ = true;
    area_->viewport()->installEventFilter(this);
  }
  // The first tick opens the command-line files: it runs as soon as the window is up.
  QTimer::singleShot(0, this, [this] {
    PellorandTick(Now());
    Sync();
  });
}

void MainFrame::AfterInput() {
  if (Timer1Due()) {
    if (!timer1_->isActive()) timer1_->start();
  } else {
    Timer1Work();
  }
  Sync();
}

void MainFrame::AfterInputLater() {
  if (afterInputQueued_) return;
  afterInputQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    afterInputQueued_ = false;
    AfterInput();
  });
}

void MainFrame::Timer1Work() {
  EditWindow* window = Session.ActiveEdit;
  const std::string before = window ? window->Screen.Status.Timeout.Caption : std::string();
  Timer1Tick(Now());
  if (window && Session.ActiveEdit == window && before != window->Screen.Status.Timeout.Caption)
    if (EditChild* child = ChildOf(area_, window->Handle); child && child->widget())
      child->widget()->update();
}

void MainFrame::SchedulePellorand() {
  const int64_t ticks = PellorandTicksToWork();
  if (ticks == 0) {
    pellorand_->stop();
    pellorandTicks_ = 0;
    return;
  }
  // A running sleep keeps its end: input must not put the change clocks off.
  if (pellorand_->isActive() && ticks == pellorandTicks_) return;
  pellorandTicks_ = ticks;
  pellorand_->start(static_cast<int>(ticks * kPellorandTickMs));
}

bool MainFrame::RemoveClosedChildren() {
  bool removed = false;
  for (QMdiSubWindow* sub : area_->subWindowList()) {
    auto* child = qobject_cast<EditChild*>(sub);
    if (!child || FindWindow(child->Handle())) continue;
    child->ReleaseView();
    child->hide();
    child->deleteLater();
    removed = true;
  }
  return removed;
}

bool MainFrame::OpenFile(const std::string& path) {
  MainWindow.FileNameBuffer = path;
  const bool opened = OpenEditWindow(true) && Session.ActiveEdit;
  Sync();
  return opened;
}

void MainFrame::Sync() {
  syncing_ = true;
  const bool removed = RemoveClosedChildren();
  std::vector<EditChild*> added;
  for (EditWindow* window : OpenWindows()) {
    if (ChildOf(area_, window->Handle)) continue;
    auto* child = new EditChild(*window);
    area_->addSubWindow(child);
    child->show();
    // The frame follows a view's input once the view has finished with it.
    connect(static_cast<EditView*>(child->widget()), &EditView::InputHandled, this,
            &MainFrame::AfterInputLater);
    // A closed child leaves its tab behind until the model has let its window go.
    connect(child, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, &MainFrame::Sync); });
    if (quitOnFirstPaint_) child->widget()->installEventFilter(this);
    added.push_back(child);
  }
  const std::vector<std::string> labels = TabLabels();
  while (tabs_->count() > static_cast<int>(labels.size()))
    tabs_->removeTab(tabs_->count() - 1);
  for (size_t i = 0; i < labels.size(); ++i) {
    const QString label = QString::fromLocal8Bit(labels[i]);
    if (static_cast<int>(i) >= tabs_->count())
      tabs_->addTab(label);
    else if (tabs_->tabText(static_cast<int>(i)) != label)
      tabs_->setTabText(static_cast<int>(i), label);
  }
  if (tabs_->currentIndex() != ActiveTabIndex()) tabs_->setCurrentIndex(ActiveTabIndex());
  // Arranging activates and focuses the children in turn: the active window stays the active one.
  const WindowHandle active = Session.ActiveEdit ? Session.ActiveEdit->Handle : 0;
  if (!added.empty() && showsHeader_) {
    showsHeader_ = false;
    area_->setBackground(palette().brush(QPalette::Dark));
  }
  // The first file makes the main window a full-screen editor.
  if (!added.empty() && !maximizedOnce_) {
    maximizedOnce_ = true;
    showMaximized();
  }
  Arrange(!added.empty() || removed);
  // Every layout pass of a child measures its caption: new children take theirs once placed, and
  // a window renamed by a save follows its new name.
  for (QMdiSubWindow* sub : area_->subWindowList())
    if (auto* child = qobject_cast<EditChild*>(sub)) child->ShowCaption();
  if (EditWindow* window = FindWindow(active)) {
    ActivateEditWindow(*window);
    if (EditChild* child = ChildOf(area_, active); child && area_->activeSubWindow() != child)
      area_->setActiveSubWindow(child);
  }
  if (windowTitle() != QString::fromLatin1(MainWindow.Caption))
    setWindowTitle(QString::fromLatin1(MainWindow.Caption));
  menus_->Refresh();
  const bool editing = !OpenWindows().empty();
  ShowToolbarForFiles(editing);
  if (Session.ActiveEdit) FollowActiveWindow(*Session.ActiveEdit);
  toolbar_->Refresh();
  RefreshRecoveryWindow();
  const OpenFileEntry* entry = Session.ActiveEdit ? EntryOf(Session.ActiveEdit->Handle) : nullptr;
  assist_->Refresh(entry ? entry->LanguageIndex : -1);
  if (!editing && timer1_->isActive()) timer1_->stop();
  SchedulePellorand();
  syncing_ = false;
}

void MainFrame::Arrange(bool again) {
  const WindowArrangement wanted = MainWindow.Arrangement;
  const bool sideBySide = MainWindow.VerticalTile;
  tabs_->setVisible(wanted == WindowArrangement::Zoomed && !OpenWindows().empty());
  const bool retile = wanted == WindowArrangement::Tiled && sideBySide != shownSideBySide_;
  if (wanted == shownArrangement_ && !again && !retile) return;
  shownArrangement_ = wanted;
  shownSideBySide_ = sideBySide;
  switch (wanted) {
  case WindowArrangement::Tiled:
    TileChildren(*area_, sideBySide);
    break;
  case WindowArrangement::Cascaded:
    CascadeChildren(*area_);
    break;
  case WindowArrangement::Zoomed:
    for (QMdiSubWindow* sub : area_->subWindowList())
      sub->showMaximized();
    break;
  }
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (quitOnFirstPaint_ && event->type() == QEvent::Paint && watched != tabs_) {
    quitOnFirstPaint_ = false;
    // Measuring the start-up ends with the first picture: the process leaves at once, without
    // closing the session, so the options file and the files stay as they were.
    QTimer::singleShot(0, qApp, [] {
      std::fflush(nullptr);
      std::_Exit(0);
    });
  }
  if (showsHeader_ && watched == area_->viewport() && event->type() == QEvent::Resize)
    area_->setBackground(StartPicture(Session.ProgramFolder, area_->viewport()->size()));
  if (watched == tabs_ && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const int index = tabs_->tabAt(mouse->position().toPoint());
    // A press on the selected tab swaps its label; a press on another one selects it as usual.
    if (mouse->button() == Qt::LeftButton && index >= 0 && index == tabs_->currentIndex()) {
      ToggleTabLabel(index);
      Sync();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// The child asks the question and lets its view go before the model's window.
void MainFrame::CloseLater(WindowHandle handle) {
  EditChild* child = ChildOf(area_, handle);
  if (!child) {
    if (EditWindow* window = FindWindow(handle)) CloseAskingFirst(*window);
    return;
  }
  QTimer::singleShot(0, child, [child] { child->close(); });
}

void MainFrame::BringForward(EditWindow& window) {
  ActivateEditWindow(window);
  if (EditChild* child = ChildOf(area_, window.Handle); child && area_->activeSubWindow() != child)
    area_->setActiveSubWindow(child);
}

void MainFrame::Relayout() {
  if (!syncing_) Sync();
}

void MainFrame::ChildActivated(QMdiSubWindow* child) {
  const auto* edit = qobject_cast<EditChild*>(child);
  if (!edit || syncing_) return;
  if (EditWindow* window = FindWindow(edit->Handle())) ActivateEditWindow(*window);
  Sync();
}

void MainFrame::closeEvent(QCloseEvent* event) {
  // The questions come first, for every window: a refusal keeps them all as they are.
  if (!CloseQueryAll()) {
    event->ignore();
    Sync();
    return;
  }
  for (QMdiSubWindow* sub : area_->subWindowList())
    if (auto* child = qobject_cast<EditChild*>(sub)) child->ReleaseView();
  pellorand_->stop();
  timer1_->stop();
  CloseMainWindow();
  event->accept();
  emit Closed();
}

void MainFrame::keyPressEvent(QKeyEvent* event) {
  const std::string code = Session.ActiveEdit ? std::string() : CommandCodeForKey(*event);
  if (code.empty()) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  RunMenuCode(code);
  AfterInput();
}
