// The edit window's status bar: its panels drawn from the model's captions and colours.
#include "qt/status_bar_widget.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "core/palette.h"
#include "editor/window_screen.h"
#include "mainwin/toolbar.h"

namespace {
QColor QtColour(uint8_t index) {
  const Rgb rgb = kPalette[index & 0x0F];
  return QColor(rgb.R, rgb.G, rgb.B);
}
} // namespace

StatusBarWidget::StatusBarWidget(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  // Opaque palette colours rather than style sheets, so that a panel's repaint stays its own.
  setPalette(QPalette(QtColour(kSilver)));
  QFont arial(QStringLiteral("Arial"));
  arial.setPixelSize(11);
  setFont(arial);
  AddLabel(QStringLiteral("L"), 2, 10);
  lineNo_ = AddLabel(QStringLiteral("1"), 12, 40);
  lineNo_->setCursor(Qt::PointingHandCursor);
  AddArrow(Qt::UpArrow, 52, 1, "tU");
  AddArrow(Qt::DownArrow, 52, 11, "tD");
  AddLabel(QStringLiteral("C"), 66, 10);
  colNo_ = AddLabel(QStringLiteral("1"), 76, 30);
  // As on the level spinner, the lower arrow is the "X" code and the upper one the "Y" code.
  spaceUp_ = AddArrow(Qt::UpArrow, 110, 1, "YL");
  spaceDown_ = AddArrow(Qt::DownArrow, 110, 11, "XL");
  lineSpace_ = AddLabel(QStringLiteral("LineSpace"), 124, 56);
  insOvr_ = AddLabel(QStringLiteral("Insert"), 182, 60);
  tree_ = AddLabel(QStringLiteral("UnTreed"), 244, 56);
  treeTrim_ = AddLabel(QString(), 110, 132);
  undo_ = new QPushButton(QStringLiteral("Undo"), this);
  undo_->setGeometry(302, 1, 44, 20);
  undo_->setFocusPolicy(Qt::NoFocus);
  connect(undo_, &QPushButton::clicked, this, [this] { emit CodeClicked("CZ"); });
  tabLine_ = new QCheckBox(QStringLiteral("TabLine"), this);
  tabLine_->setGeometry(348, 1, 64, 20);
  tabLine_->setFocusPolicy(Qt::NoFocus);
  tabLine_->installEventFilter(this);
  timeout_ = AddLabel(QStringLiteral("Saved"), 412, 34);
  hScroll_ = new QScrollBar(Qt::Horizontal, this);
  hScroll_->setRange(1, 255);
  hScroll_->setFocusPolicy(Qt::NoFocus);
  hScroll_->setAttribute(Qt::WA_OpaquePaintEvent);
}

QLabel* StatusBarWidget::AddLabel(const QString& text, int x, int width) {
  auto* label = new QLabel(text, this);
  label->setGeometry(x, 2, width, 18);
  label->setAlignment(Qt::AlignCenter);
  label->setAutoFillBackground(true);
  label->installEventFilter(this);
  return label;
}

QToolButton* StatusBarWidget::AddArrow(Qt::ArrowType arrow, int x, int y, const char* code) {
  auto* button = new QToolButton(this);
  button->setArrowType(arrow);
  button->setGeometry(x, y, 12, 10);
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
  spaceUp_->setVisible(bar.LineSpace.Visible);
  spaceDown_->setVisible(bar.LineSpace.Visible);
  ShowPanel(insOvr_, bar.InsOvr);
  ShowPanel(tree_, bar.Tree);
  ShowPanel(timeout_, bar.Timeout);
  ShowPanel(treeTrim_, bar.TreeTrim);
  tabLine_->setChecked(bar.TabLineChecked);
  const PixelRect& h = screen.HScroll.Place;
  hScroll_->setGeometry(h.X, h.Y - statusTop, h.Width, h.Height);
  const QSignalBlocker blocker(hScroll_);
  if (hScroll_->minimum() != screen.HScroll.Min || hScroll_->maximum() != screen.HScroll.Max)
    hScroll_->setRange(screen.HScroll.Min, screen.HScroll.Max);
  if (hScroll_->value() != screen.HScroll.Position) hScroll_->setValue(screen.HScroll.Position);
}

bool StatusBarWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && watched == tabLine_) {
    emit CodeClicked("cT");
    return true;
  }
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
  else
    return QWidget::eventFilter(watched, event);
  return true;
}
