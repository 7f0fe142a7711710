// The edit window's status bar: its panels drawn from the model's captions and colours.
#include "qt/status_bar_widget.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <vector>

#include "core/palette.h"
#include "editor/window_screen.h"
#include "mainwin/toolbar.h"
#include "qt/kept_groove_scroll_bar.h"
#include "qt/tree_trim_panel_widget.h"

namespace {
// Builds its panels once in the constructor; Show then updates them from the model and has Flow
// lay them out. Flow reads back which optional panels are hidden, so their visibility must be set
// before it runs. Mouse presses on the labels arrive through eventFilter and leave as signals, as
// do clicks on the buttons and arrows.
constexpr int kPanelHeight = 18;
constexpr int kGap = 2;
constexpr int kArrowWidth = 12;
// Panels give way to keep this much for the scroll bar; with less it is hidden.
constexpr int kLeastScrollWidth = 40;

QColor QtColour(uint8_t index) {
  // The mask keeps the index within 16 colours: 0x1F reads entry 15.
  const Rgb rgb = kPalette[index & 0x0F];
  return QColor(rgb.R, rgb.G, rgb.B);
}

// Two arrow buttons stacked in one column, as a spin button.
QWidget* ArrowColumn(QWidget* parent) {
  auto* column = new QWidget(parent);
  // The extra 2 make 20 pixels, room for two arrows of 10 each.
  column->resize(kArrowWidth, kPanelHeight + 2);
  return column;
}
} // namespace

StatusBarWidget::StatusBarWidget(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  // Opaque palette colours rather than style sheets, so that a panel's repaint stays its own.
  setPalette(QPalette(QtColour(kSilver)));
  QFont arial(QStringLiteral("Arial"));
  arial.setPixelSize(11);
  setFont(arial);
  letterL_ = AddLabel(QStringLiteral("L"), {});
  // Sized for five digits from the start, so that a growing number does not push its neighbours
  // along.
  lineNo_ = AddLabel(QStringLiteral("1"), {QStringLiteral("88888")});
  lineNo_->setCursor(Qt::PointingHandCursor);
  lineArrows_ = ArrowColumn(this);
  // The click stays connected to the status bar after the change of parent, while hiding the
  // column hides both its arrows.
  AddArrow(Qt::UpArrow, "tU")->setParent(lineArrows_);
  AddArrow(Qt::DownArrow, "tD")->setParent(lineArrows_);
  letterC_ = AddLabel(QStringLiteral("C"), {});
  colNo_ = AddLabel(QStringLiteral("1"), {QStringLiteral("888")});
  // As on the level spinner, the lower arrow is the "X" code and the upper one the "Y" code.
  spaceArrows_ = ArrowColumn(this);
  AddArrow(Qt::UpArrow, "YL")->setParent(spaceArrows_);
  AddArrow(Qt::DownArrow, "XL")->setParent(spaceArrows_);
  lineSpace_ = AddLabel(QStringLiteral("LineSpace"), {QStringLiteral("LineSpace")});
  insOvr_ = AddLabel(QStringLiteral("Insert"), {QStringLiteral("Overwrite")});
  treeTrim_ = new TreeTrimPanelWidget(this);
  // Hidden explicitly, because Flow takes a panel that is not hidden as wanted.
  treeTrim_->hide();
  connect(treeTrim_, &TreeTrimPanelWidget::CodeClicked, this, &StatusBarWidget::CodeClicked);
  tree_ = AddLabel(QStringLiteral("UnTreed"),
                   {QStringLiteral("  UnTreed "), QStringLiteral("Treed 88")});
  undo_ = new QPushButton(QStringLiteral("Undo"), this);
  undo_->resize(44, kPanelHeight + 2);
  // Without focus, a click on the button leaves the keyboard where it was.
  undo_->setFocusPolicy(Qt::NoFocus);
  connect(undo_, &QPushButton::clicked, this, [this] { emit CodeClicked("CZ"); });
  tabLine_ = new QCheckBox(QStringLiteral("TabLine"), this);
  tabLine_->resize(tabLine_->sizeHint().width(), kPanelHeight + 2);
  tabLine_->setFocusPolicy(Qt::NoFocus);
  tabLine_->installEventFilter(this);
  timeout_ =
      AddLabel(QStringLiteral("Saved"), {QStringLiteral("Unsaved"), QStringLiteral("888 min")});
  encoding_ = AddLabel(QStringLiteral("UTF-8"), {QStringLiteral("UTF-8")});
  hScroll_ = new KeptGrooveScrollBar(Qt::Horizontal, this);
  hScroll_->setRange(1, 255);
  hScroll_->setFocusPolicy(Qt::NoFocus);
}

QLabel* StatusBarWidget::AddLabel(const QString& text, const QStringList& widest) {
  auto* label = new QLabel(text, this);
  const QFontMetrics metrics(font());
  // The widest of the texts decides: a text of 20 pixels and a caption of 60 give the larger of 24
  // and 70.
  int width = metrics.horizontalAdvance(text) + 4;
  for (const QString& caption : widest)
    width = std::max(width, metrics.horizontalAdvance(caption) + 10);
  label->resize(width, kPanelHeight);
  label->setAlignment(Qt::AlignCenter);
  // Needed for the label to paint the background colour that ShowPanel puts in its palette.
  label->setAutoFillBackground(true);
  label->installEventFilter(this);
  return label;
}

QToolButton* StatusBarWidget::AddArrow(Qt::ArrowType arrow, const char* code) {
  auto* button = new QToolButton(this);
  button->setArrowType(arrow);
  button->setGeometry(0, arrow == Qt::UpArrow ? 0 : 10, kArrowWidth, 10);
  button->setFocusPolicy(Qt::NoFocus);
  const std::string text = code;
  connect(button, &QToolButton::clicked, this, [this, text] { emit CodeClicked(text); });
  return button;
}

void StatusBarWidget::ShowPanel(QLabel* label, const StatusPanel& panel) {
  // Setting a text or colours again repaints the label: only changes are passed on.
  const QString caption = QString::fromStdString(panel.Caption);
  if (label->text() != caption) label->setText(caption);
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, QtColour(panel.Fg));
  colours.setColor(QPalette::Window, QtColour(panel.Bg));
  if (colours != label->palette()) label->setPalette(colours);
  // "Toolbar hints" switches the hints of every window's status bar too.
  const QString hint = Toolbar.Hints ? QString::fromStdString(panel.Hint) : QString();
  if (label->toolTip() != hint) label->setToolTip(hint);
  label->setVisible(panel.Visible);
}

void StatusBarWidget::Show(const WindowScreen& screen, int statusTop) {
  const StatusBar& bar = screen.Status;
  ShowPanel(lineNo_, bar.LineNo);
  ShowPanel(colNo_, bar.ColNo);
  ShowPanel(lineSpace_, bar.LineSpace);
  ShowPanel(insOvr_, bar.InsOvr);
  ShowPanel(tree_, bar.Tree);
  ShowPanel(timeout_, bar.Timeout);
  ShowPanel(encoding_, bar.Encoding);
  // The tree-trim panel is brought up to date only while it shows.
  if (bar.TreeTrim.Visible)
    treeTrim_->Show(bar.TreeTrim.Caption, bar.TrimSpacersChecked, Toolbar.Hints);
  treeTrim_->setVisible(bar.TreeTrim.Visible);
  tabLine_->setChecked(bar.TabLineChecked);
  const PixelRect& h = screen.HScroll.Place;
  // Flow keeps the scroll bar's old y, and the move after it turns the window's y into the status
  // bar's: 420 with a statusTop of 418 gives 2.
  Flow(h.X + h.Width);
  hScroll_->move(hScroll_->x(), h.Y - statusTop);
  // Values set from the model must not come back as if the user had scrolled.
  const QSignalBlocker blocker(hScroll_);
  // The range goes before the position because setValue clamps to it: 300 under an old range of 1
  // to 255 would stop at 255.
  if (hScroll_->minimum() != screen.HScroll.Min || hScroll_->maximum() != screen.HScroll.Max)
    hScroll_->setRange(screen.HScroll.Min, screen.HScroll.Max);
  if (hScroll_->value() != screen.HScroll.Position) hScroll_->setValue(screen.HScroll.Position);
}

void StatusBarWidget::Flow(int scrollRight) {
  // isHidden reads the panel's own flag, whereas isVisible would be false while the window itself
  // is not shown. Flow may hide lineSpace_ for lack of room, so ShowPanel has to set it again
  // before each call.
  const bool spacing = !lineSpace_->isHidden();
  const bool inserting = !insOvr_->isHidden();
  const bool trimming = !treeTrim_->isHidden();
  struct Part {
    QWidget* Widget;
    bool Wanted;
    int GiveWay; // 0 never; higher numbers give way first
  };
  std::vector<Part> parts = {
      {letterL_, true, 0},      {lineNo_, true, 0},      {lineArrows_, true, 3},
      {letterC_, true, 0},      {colNo_, true, 0},       {spaceArrows_, spacing, 4},
      {lineSpace_, spacing, 4}, {insOvr_, inserting, 0}, {treeTrim_, trimming, 0},
      {tree_, true, 0},         {undo_, true, 5},        {tabLine_, true, 6},
      {timeout_, true, 0},      {encoding_, true, 0},
  };
  // The left gap, then width and gap of each wanted part: widths of 12 and 38 need 2 + 14 + 40 =
  // 56.
  const auto needed = [&parts] {
    int x = kGap;
    for (const Part& part : parts)
      if (part.Wanted) x += part.Widget->width() + kGap;
    return x;
  };
  const int right = std::max(scrollRight, 0);
  // Drops one level at a time: the tick box, Undo, the line spacing with its arrows, then the line
  // arrows. With 380 needed and right at 400, the scroll bar's 40 make 420, so the tick box goes;
  // if it is 60 wide, 318 + 40 fits and the rest stay.
  for (int giveWay = 6; giveWay >= 3 && needed() + kLeastScrollWidth > right; --giveWay)
    for (Part& part : parts)
      if (part.GiveWay == giveWay) part.Wanted = false;
  int x = kGap;
  for (const Part& part : parts) {
    // Set both ways, so that a part dropped in a narrow window returns when there is room again.
    part.Widget->setVisible(part.Wanted);
    if (!part.Wanted) continue;
    part.Widget->move(x, (height() - part.Widget->height()) / 2);
    x += part.Widget->width() + kGap;
  }
  // May still be too small, or negative, after all four levels have gone; the bar is then hidden
  // and its width held at 0 or more.
  const int scrollWidth = right - x;
  hScroll_->setVisible(scrollWidth >= kLeastScrollWidth);
  hScroll_->setGeometry(x, hScroll_->y(), std::max(scrollWidth, 0), 16);
}

bool StatusBarWidget::eventFilter(QObject* watched, QEvent* event) {
  // Swallowing the release keeps the tick box from toggling itself; its tick follows the model at
  // the next Show.
  if (event->type() == QEvent::MouseButtonRelease && watched == tabLine_) {
    emit CodeClicked("cT");
    return true;
  }
  // A QLabel has no click signal, so its press is taken here. Labels without an action, such as
  // colNo_, fall through to the default handling.
  if (event->type() != QEvent::MouseButtonPress) return QWidget::eventFilter(watched, event);
  if (watched == lineNo_)
    emit LineNumberClicked();
  else if (watched == lineSpace_)
    emit LineSpaceLabelClicked();
  else if (watched == insOvr_)
    emit CodeClicked("IN");
  else if (watched == tree_)
    emit CodeClicked("FD");
  else if (watched == timeout_)
    emit CodeClicked("FB");
  else if (watched == encoding_)
    emit CodeClicked("EC");
  else
    return QWidget::eventFilter(watched, event);
  return true;
}
