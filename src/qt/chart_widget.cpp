// Drawing the structure chart form as widgets inside an edit window and handing it the user's
// input.
#include "qt/chart_widget.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "commands/chart_commands.h"
#include "commands/chart_form.h"
#include "editor/edit_window.h"
#include "editor/repaint.h"
#include "editor/window_list.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/toolbar.h"
#include "qt/cp437.h"
#include "qt/edit_view.h"

// The chart form has one view for the session: it hands each change to the chart of the active
// window, the one the form shows.
class ChartFormForwarder : public FormView {
public:
  // Showing and hiding need no handling of their own, as Sync reads the visibility of the form and
  // its controls again on each call.
  void FormShown(Form& form) override { FormChanged(form); }
  void FormHidden(Form& form) override { FormChanged(form); }
  void FormChanged(Form& form) override {
    // With no active edit window, or one not drawn by an EditView, the change is dropped here.
    // Place calls Sync itself, so a chart that missed changes catches up when it is next placed as
    // the active one.
    if (ChartWidget* chart = ChartWidget::Active()) chart->Sync(form);
  }
};

namespace {

constexpr int kPanelWidth = 596;
constexpr int kPanelHeight = 120;
constexpr int kPanelOffset = 95;
constexpr int kBar = 4;
const QColor kTeal(0x00, 0x80, 0x80);
const QColor kYellow(0xFF, 0xFF, 0x00);

// All charts share this one view. It keeps no pointer to a chart but looks up the active one at
// each call, so the form's View stays valid when a chart widget is destroyed.
ChartFormForwarder& Forwarder() {
  static ChartFormForwarder forwarder;
  return forwarder;
}

QString Text(const std::string& text) {
  return Cp437ToQString(text);
}

// The chart's hints follow the main window's hints setting.
QString Hint(const Control& c) {
  // With hints off the empty string also removes a tooltip set earlier, once the control is synced
  // again.
  return Toolbar.Hints ? Text(c.Hint) : QString();
}

QColor Named(const std::string& name, QColor fallback) {
  return name.empty() ? fallback : QColor(QString::fromStdString(name));
}

// Sets a colour role only when it differs, so that an unchanged box is not drawn again.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  if (widget->palette().color(role) == colour) return;
  QPalette colours = widget->palette();
  colours.setColor(role, colour);
  widget->setPalette(colours);
}

// The height is passed apart from the control because SyncList may draw a collapsed list taller
// than the model says.
void SetGeometry(QWidget* widget, const Control& c, int height) {
  const QRect place(c.Left, c.Top, c.Width, height);
  if (widget->geometry() != place) widget->setGeometry(place);
}

QFrame* Bar(QWidget* parent, int left, int top, int width, int height) {
  auto* bar = new QFrame(parent);
  // The single colour given to QPalette also becomes the window colour, which is what the
  // automatic fill paints.
  bar->setAutoFillBackground(true);
  bar->setPalette(QPalette(kYellow));
  bar->setGeometry(left, top, width, height);
  return bar;
}

QFont ChartFont() {
  QFont font(QStringLiteral("Times New Roman"));
  font.setStyleHint(QFont::Serif);
  // The size is in pixels, like the positions and sizes taken from the model, so the text keeps
  // its proportion to the boxes whatever the screen's resolution.
  font.setPixelSize(12);
  return font;
}

} // namespace

// The handle is kept beside the reference so that Act can look the window up before it touches
// window_.
ChartWidget::ChartWidget(EditWindow& window, QWidget* parent)
    : QScrollArea(parent), window_(window), handle_(window.Handle) {
  setObjectName(QStringLiteral("scrChart"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Neither the chart nor its lists and memos take the focus, so a click on them leaves the
  // keyboard where it was.
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);
  QPalette colours(kTeal);
  colours.setColor(QPalette::WindowText, kYellow);
  setPalette(colours);
  content_ = new QWidget;
  content_->setObjectName(QStringLiteral("chartContent"));
  content_->setAutoFillBackground(true);
  content_->setPalette(colours);
  content_->setCursor(Qt::SizeHorCursor);
  content_->installEventFilter(this);
  // content_ was made without a parent; from here the scroll area owns it.
  setWidget(content_);
  viewport()->setPalette(colours);

  title_ = new QLabel(content_);
  title_->setObjectName(QStringLiteral("pnlLevel0"));
  title_->setFrameShape(QFrame::Panel);
  title_->setAlignment(Qt::AlignCenter);
  title_->installEventFilter(this);

  lowerPanel_ = new QFrame(content_);
  lowerPanel_->setObjectName(QStringLiteral("pnlLowerLevs"));
  lowerPanel_->setFrameShape(QFrame::Panel);
  lowerPanel_->installEventFilter(this);
  // The bar stands in the middle of the panel: (596 - 4) / 2 = 296.
  Bar(lowerPanel_, 296, 0, kBar, 45);
  lowerLabel_ = new QLabel(lowerPanel_);
  lowerLabel_->setObjectName(QStringLiteral("lblLowerLevs"));
  lowerLabel_->setGeometry(513, 20, 70, 25);
  // The keys are the names of the model's controls, so Part finds a widget by the name the form
  // uses.
  parts_["pnlLevel0"] = title_;
  parts_["pnlLowerLevs"] = lowerPanel_;
  parts_["lblLowerLevs"] = lowerLabel_;
  AddList(lowerPanel_, "lstLowerLevs");

  // The parent is the chart itself, not content_, so the line stays at the top while the levels
  // scroll beneath it.
  fullLine_ = new QLabel(this);
  fullLine_->setObjectName(QStringLiteral("pnlDispLine"));
  fullLine_->setAutoFillBackground(true);
  fullLine_->setPalette(QPalette(Qt::white));
  fullLine_->hide();
  parts_["pnlDispLine"] = fullLine_;

  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("ChartPopup"));
  // A popup closed without a choice leaves the model's popup shown; the choice runs after the
  // menu has hidden, so the check waits for it.
  connect(popup_, &QMenu::aboutToHide, this, [this] {
    QTimer::singleShot(0, this, [] {
      if (Control* model = ChartForm().Find("ChartPopup")) model->Visible = false;
    });
  });
  hide();
}

ChartWidget::~ChartWidget() = default;

ChartWidget* ChartWidget::Active() {
  EditWindow* window = Session.ActiveEdit;
  if (window == nullptr) return nullptr;
  auto* view = dynamic_cast<EditView*>(window->Screen.Sink);
  return view != nullptr ? view->ChartPart() : nullptr;
}

QWidget* ChartWidget::Part(const std::string& name) const {
  const auto it = parts_.find(name);
  return it == parts_.end() ? nullptr : it->second;
}

void ChartWidget::BuildPopup(Form& form) {
  for (const Control& c : form.Controls()) {
    if (c.Parent != "ChartPopup") continue;
    QAction* item = popup_->addAction(Text(c.Caption));
    item->setObjectName(QString::fromStdString(c.Name));
    item->setCheckable(c.Kind == ControlKind::Check);
    const std::string name = c.Name;
    // The lambda takes its own copy of the name, as the loop's reference is gone by the time an
    // item is chosen.
    connect(item, &QAction::triggered, this, [this, name] { Act(FormAction::Kind::Click, name); });
  }
}

void ChartWidget::Place() {
  const bool shown = ChartShown(window_);
  if (shown) {
    const int height = std::max(parentWidget()->height() - kStatusBarHeight, 0);
    const QRect place(window_.Chart.Left, 0, window_.File.ChartWidth, height);
    if (geometry() != place) setGeometry(place);
    // The session's chart form exists once a chart has opened; its view hands changes on.
    Form& form = ChartForm();
    form.View = &Forwarder();
    // Place runs again and again, so the items are added only while the menu is empty.
    if (popup_->actions().isEmpty()) BuildPopup(form);
    // The form describes the active window's chart alone. A chart in another window keeps what it
    // last drew instead of taking over the wrong contents.
    if (Active() == this) Sync(form);
  }
  // This comes last so that the chart appears with its place and contents already set.
  setVisible(shown);
}

QListWidget* ChartWidget::AddList(QWidget* panel, const std::string& name) {
  auto* list = new QListWidget(panel);
  list->setObjectName(QString::fromStdString(name));
  list->setFont(ChartFont());
  list->setFocusPolicy(Qt::NoFocus);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Mouse events of a list arrive at its viewport, so the filter goes there. The property carries
  // the control's name to eventFilter, which takes a widget without it for background.
  list->viewport()->installEventFilter(this);
  list->viewport()->setProperty("chartControl", QString::fromStdString(name));
  parts_[name] = list;
  return list;
}

// Builds the widgets of one level and fixes just the bars; Sync places and fills the rest from the
// model.
void ChartWidget::AddLevel(int n) {
  const std::string name = "level" + std::to_string(n);
  auto* panel = new QFrame(content_);
  panel->setObjectName(QString::fromStdString(name));
  panel->setFrameShape(QFrame::Panel);
  panel->setCursor(Qt::SizeHorCursor);
  panel->installEventFilter(this);
  parts_[name] = panel;
  Bar(panel, 296, 0, kBar, 45);
  // The bars join without gaps. The left one across ends at 92 + 207 = 299, inside the middle bar
  // at 296 to 300; the right one runs from 297 to 504, the outer edge of the bar down at 500.
  connectors_[name + ".leftdown"] = Bar(panel, 92, 20, kBar, 25);
  connectors_[name + ".leftacross"] = Bar(panel, 92, 18, 207, kBar);
  connectors_[name + ".rightdown"] = Bar(panel, 500, 20, kBar, 25);
  connectors_[name + ".rightacross"] = Bar(panel, 297, 18, 207, kBar);
  AddList(panel, name + ".left");
  AddList(panel, name + ".right");
  auto* memo = new QPlainTextEdit(panel);
  memo->setObjectName(QString::fromStdString(name + ".memo"));
  memo->setReadOnly(true);
  memo->setFont(ChartFont());
  memo->setFocusPolicy(Qt::NoFocus);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->viewport()->setCursor(Qt::PointingHandCursor);
  memo->viewport()->installEventFilter(this);
  memo->viewport()->setProperty("chartControl", QString::fromStdString(name + ".memo"));
  parts_[name + ".memo"] = memo;
  auto* label = new QLabel(panel);
  label->setObjectName(QString::fromStdString(name + ".label"));
  parts_[name + ".label"] = label;
  // A child added to a parent already on screen stays hidden until shown. Sync hides the panel
  // again if the model wants that.
  panel->show();
}

void ChartWidget::Act(FormAction::Kind kind, const std::string& control, const std::string& value) {
  // Signals raised while Sync fills the widgets are not user input, and a chart whose window is no
  // longer listed has nothing to act on.
  if (syncing_ || FindWindow(handle_) == nullptr) return;
  // A click may land on the chart of an inactive window. That window is activated and the form
  // brought over to its chart first, or the action would run on the chart shown before.
  if (Session.ActiveEdit != &window_) {
    ActivateEditWindow(window_);
    SyncChartForm();
  }
  RunFormAction(ChartForm(), {kind, control, value});
  ApplyRepaint();
  if (auto* view = qobject_cast<EditView*>(parentWidget())) emit view->InputHandled();
}

void ChartWidget::SyncList(QListWidget* list, const Control& c) {
  QStringList items;
  for (const std::string& item : c.Items)
    items << Text(item);
  // The loop runs only when the counts agree, so item(i) exists for each i it reads.
  bool same = list->count() == items.size();
  for (int i = 0; same && i < items.size(); ++i)
    same = list->item(i)->text() == items[i];
  // Refilling drops the selection and the scroll position, so an unchanged list is left alone.
  if (!same) {
    list->clear();
    list->addItems(items);
  }
  const int row = c.Selected.empty() ? -1 : c.Selected.front();
  // Qt keeps the current row and the selection apart, so both are compared: row 2 may be current
  // with nothing selected, or a selection may remain when the model has none.
  if (list->currentRow() != row || (row >= 0) != !list->selectedItems().isEmpty()) {
    if (row < 0) {
      list->setCurrentRow(-1);
      list->clearSelection();
    } else {
      list->setCurrentRow(row);
    }
  }
  // A collapsed list keeps one row of the platform's font in view.
  const int oneRow = list->fontMetrics().height() + 2 * list->frameWidth() + 2;
  // A height up to 20 means a collapsed list. With a font 17 high and a frame of 1, oneRow is 17 +
  // 2 + 2 = 21, so a model height of 16 is drawn as 21, while 100 stays 100.
  SetGeometry(list, c, c.Height <= 20 ? std::max(c.Height, oneRow) : c.Height);
  SetColour(list, QPalette::Base, Named(c.Colour, Qt::lightGray));
  SetColour(list, QPalette::Text, Named(c.FontColour, Qt::black));
  list->setToolTip(Hint(c));
  // isVisibleTo asks about the list's own state. isVisible would be false for a shown list
  // whenever its panel or the chart is hidden.
  if (list->isVisibleTo(list->parentWidget()) != c.Visible) list->setVisible(c.Visible);
}

void ChartWidget::SyncConnectors(int n, bool leftShown, bool rightShown) {
  const std::string name = "level" + std::to_string(n);
  for (const char* part : {".leftdown", ".leftacross"})
    connectors_[name + part]->setVisible(leftShown);
  for (const char* part : {".rightdown", ".rightacross"})
    connectors_[name + part]->setVisible(rightShown);
}

void ChartWidget::SyncPopup(Form& form) {
  for (QAction* item : popup_->actions())
    if (const Control* c = form.Find(item->objectName().toStdString()))
      item->setChecked(c->Checked);
  const Control* model = form.Find("ChartPopup");
  // The model's popup stays visible over several syncs, so a menu already open is not opened
  // again. Without an owner from a right click there is no place to open it.
  if (model != nullptr && model->Visible && !popup_->isVisible() && !popupOwner_.empty()) {
    QWidget* owner = Part(popupOwner_);
    // popup returns at once, unlike exec, so Sync can finish and clear syncing_ while the menu is
    // open.
    popup_->popup(owner != nullptr ? owner->mapToGlobal(popupAt_) : QCursor::pos());
  }
}

void ChartWidget::Sync(Form& form) {
  syncing_ = true;
  int depth = 0;
  // Level widgets are made on demand and never removed: with levels_ at 2 and a level3 in the
  // form, one more is added. The search stops at the first missing number, so levels must be
  // numbered without gaps.
  while (form.Find("level" + std::to_string(levels_ + 1)) != nullptr)
    AddLevel(++levels_);
  for (int n = 1; n <= levels_; ++n) {
    const std::string name = "level" + std::to_string(n);
    // This relies on the form keeping the controls of each level built so far; a level out of use
    // is hidden, not removed.
    const Control& panel = *form.Find(name);
    QWidget* panelWidget = Part(name);
    SetGeometry(panelWidget, panel, panel.Height);
    if (panelWidget->isVisibleTo(content_) != panel.Visible) panelWidget->setVisible(panel.Visible);
    // The contents of a hidden level may go stale; they are brought up to date in the pass that
    // shows it again.
    if (!panel.Visible) continue;
    depth = n;
    const Control& memo = *form.Find(name + ".memo");
    auto* memoWidget = static_cast<QPlainTextEdit*>(Part(name + ".memo"));
    // Setting the text moves the memo back to its start, so it is done only on a change.
    if (memoWidget->toPlainText() != Text(memo.Text)) memoWidget->setPlainText(Text(memo.Text));
    SetGeometry(memoWidget, memo, memo.Height);
    SetColour(memoWidget, QPalette::Base, Named(memo.Colour, Qt::white));
    SetColour(memoWidget, QPalette::Text, Named(memo.FontColour, Qt::black));
    memoWidget->setToolTip(Hint(memo));
    const Control& left = *form.Find(name + ".left");
    const Control& right = *form.Find(name + ".right");
    SyncList(static_cast<QListWidget*>(Part(name + ".left")), left);
    SyncList(static_cast<QListWidget*>(Part(name + ".right")), right);
    SyncConnectors(n, left.Visible, right.Visible);
    const Control& label = *form.Find(name + ".label");
    auto* labelWidget = static_cast<QLabel*>(Part(name + ".label"));
    if (labelWidget->text() != Text(label.Caption)) labelWidget->setText(Text(label.Caption));
    SetGeometry(labelWidget, label, label.Height);
  }
  const Control& title = *form.Find("pnlLevel0");
  if (title_->text() != Text(title.Caption)) title_->setText(Text(title.Caption));
  SetGeometry(title_, title, title.Height);
  const Control& lower = *form.Find("pnlLowerLevs");
  SetGeometry(lowerPanel_, lower, lower.Height);
  if (lowerPanel_->isVisibleTo(content_) != lower.Visible) lowerPanel_->setVisible(lower.Visible);
  const Control& lowerLabel = *form.Find("lblLowerLevs");
  if (lowerLabel_->text() != Text(lowerLabel.Caption))
    lowerLabel_->setText(Text(lowerLabel.Caption));
  SyncList(static_cast<QListWidget*>(Part("lstLowerLevs")), *form.Find("lstLowerLevs"));
  const Control& full = *form.Find("pnlDispLine");
  if (fullLine_->text() != Text(full.Caption)) fullLine_->setText(Text(full.Caption));
  // The height comes from the size hint, so the text has to be set first.
  fullLine_->setGeometry(0, 0, width(), fullLine_->sizeHint().height());
  fullLine_->setVisible(full.Visible && form.Visible);
  fullLine_->raise();
  // The chart grows downwards; a new depth scrolls it to the bottom, where the activity is.
  const int rows = depth + (lower.Visible ? 1 : 0);
  // Two levels and the lower panel give 3 rows: (3 + 1) * 120 - 95 = 385. With no rows 25 remains
  // for the title.
  const QSize size(kPanelWidth, (rows + 1) * kPanelHeight - kPanelOffset);
  // Other syncs leave the user's scroll position alone.
  if (content_->size() != size) {
    content_->resize(size);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  }
  SyncPopup(form);
  syncing_ = false;
}

bool ChartWidget::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                     type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
  // QScrollArea watches its content through this same filter and adjusts the scroll range when
  // content_ is resized, so other events must reach the base class.
  if (!mouse) return QScrollArea::eventFilter(watched, event);
  auto* press = static_cast<QMouseEvent*>(event);
  const QVariant control = watched->property("chartControl");
  if (!control.isValid()) {
    // The background: a left-button drag slides the chart.
    const int x = static_cast<int>(press->globalPosition().x());
    // The position is global because the chart itself moves during the drag, which would shift a
    // position measured within it.
    if (type == QEvent::MouseButtonPress && press->button() == Qt::LeftButton)
      PressChartBackground(window_, x);
    else if (type == QEvent::MouseMove && (press->buttons() & Qt::LeftButton))
      DragChartBackground(window_, x);
    else if (type == QEvent::MouseButtonRelease && press->button() == Qt::LeftButton)
      ReleaseChartBackground(window_);
    else
      return false;
    return true;
  }
  const std::string name = control.toString().toStdString();
  // The watched widget is a viewport and its parent the control. For a memo the cast gives null,
  // so the row is -1, as it is below a list's last item.
  auto* list = qobject_cast<QListWidget*>(static_cast<QWidget*>(watched)->parentWidget());
  const int row = list != nullptr ? list->indexAt(press->position().toPoint()).row() : -1;
  const std::string rowText = row >= 0 ? std::to_string(row) : std::string();
  if (type == QEvent::MouseButtonPress && press->button() == Qt::RightButton) {
    popupOwner_ = name;
    // The point is converted from the viewport to the control, from which SyncPopup maps it to the
    // screen. Both popup fields are set before Act, since the menu may open during that call.
    popupAt_ = static_cast<QWidget*>(watched)->mapTo(Part(name), press->position().toPoint());
    Act(FormAction::Kind::RightClick, name);
  } else if (type == QEvent::MouseButtonDblClick && press->button() == Qt::LeftButton) {
    // Qt sends press, release, double-click, release. On row 3 the first release runs Set with
    // "3", the double-click runs DblClick with "3", and the last release just clears this flag.
    afterDoubleClick_ = true;
    Act(FormAction::Kind::DblClick, name, rowText);
  } else if (type == QEvent::MouseButtonRelease && press->button() == Qt::LeftButton) {
    // The release that ends a double-click is no click of its own.
    if (afterDoubleClick_)
      afterDoubleClick_ = false;
    else if (row >= 0)
      Act(FormAction::Kind::Set, name, rowText);
    else
      Act(FormAction::Kind::Click, name);
  }
  // Mouse events on a control stop here, so a list never selects a row by itself; the highlight
  // comes back from the model through SyncList.
  return true;
}
