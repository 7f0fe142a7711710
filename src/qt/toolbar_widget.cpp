// The toolbar widgets: built from the control tables, shown as the model says, clicks as codes.
#include "qt/toolbar_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "commands/command_table.h"
#include "core/file_rec.h"
#include "core/palette.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "mainwin/char_panel.h"
#include "mainwin/developer_list.h"
#include "mainwin/find_dialog.h"
#include "mainwin/floating_panel.h"
#include "mainwin/print_dialog.h"
#include "mainwin/rgb_panel.h"
#include "mainwin/toolbar.h"
#include "qt/toolbar_icons.h"

namespace {
// Sizes are in pixels. A button with a picture is a square of kButtonSize with the picture inside
// it; a button with a caption keeps that height but takes its width from the text.
constexpr int kButtonSize = 24;
constexpr int kIconSize = 18;
constexpr int kGap = 4;
constexpr int kSmallFontPixels = 10;

// The length is passed along because a string_view need not end in a zero byte.
QString Text(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The prefix of a control's name decides which widget AddSection builds for it, so renaming a
// control in the tables can change its kind.
bool IsCheckBox(std::string_view name) {
  return name.starts_with("chk");
}

bool IsSpeedButton(std::string_view name) {
  return name.starts_with("spd");
}

QFont SmallFont(const QFont& base) {
  QFont small(base);
  small.setPixelSize(kSmallFontPixels);
  return small;
}

// The two small push buttons at the bar's right end, one above the other.
void StackButtons(QPushButton* upper, QPushButton* lower, int x) {
  // Both buttons take the width of the wider one, so their edges line up. The width comes from the
  // captions and fonts set at the time of the call.
  const int width = std::max(upper->sizeHint().width(), lower->sizeHint().width());
  upper->setGeometry(x, 1, width, kToolbarHeight / 2 - 1);
  lower->setGeometry(x, kToolbarHeight / 2, width, kToolbarHeight / 2 - 1);
}
} // namespace

// The floating panel is a child of parent, not of this bar, so it can stand anywhere over the
// window and stay visible while the bar is hidden. Qt's parent links own all the widgets made
// here. The sections must exist before the widths are added up, and Refresh comes last because it
// uses every member widget without a null test.
ToolbarWidget::ToolbarWidget(QWidget* parent)
    : QWidget(parent), float_(new QFrame(parent)), floatButton_(new QPushButton(this)),
      assistButton_(new QPushButton(this)), developers_(nullptr) {
  setObjectName(QStringLiteral("pnlToolbar"));
  setAutoFillBackground(true);
  setPalette(QPalette(QColor(kPalette[kTeal].R, kPalette[kTeal].G, kPalette[kTeal].B)));
  setFixedHeight(kToolbarHeight);
  float_->setObjectName(QStringLiteral("pnlFloat"));
  float_->setFrameShape(QFrame::Panel);
  float_->setFrameShadow(QFrame::Raised);
  float_->setAutoFillBackground(true);
  float_->setPalette(palette());
  float_->setCursor(Qt::SizeAllCursor);
  // The panel has no class of its own: its dragging and its first paint are handled in
  // eventFilter.
  float_->installEventFilter(this);
  float_->hide();

  left_ = AddSection(this, LeftSectionControls());
  centre_ = new QWidget(this);
  html_ = AddSection(centre_, HtmlPanelControls());
  code_ = AddSection(centre_, CodePanelControls());
  // The HTML and code sections lie on top of each other at the same spot, and Refresh shows one of
  // them. With room for the wider one, switching between them moves nothing else on the bar.
  centre_->resize(std::max(html_->width(), code_->width()), kToolbarHeight);
  right_ = AddSection(this, RightSectionControls());

  floatButton_->setObjectName(QStringLiteral("cmdAFAFFloatTool"));
  assistButton_->setObjectName(QStringLiteral("cmdaHaHNoAssist"));
  // Sized for the longer of their two captions.
  floatButton_->setText(QStringLiteral("Float Toolbar"));
  assistButton_->setText(QStringLiteral("Show Assist"));
  for (QPushButton* button : {floatButton_, assistButton_}) {
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(SmallFont(font()));
    // The command code is the two characters after "cmd": "cmdAFAFFloatTool" gives "AF" and
    // "cmdaHaHNoAssist" gives "aH". The object name must therefore be set before this line.
    const std::string code = button->objectName().mid(3, 2).toStdString();
    connect(button, &QPushButton::clicked, this, [this, code] { emit CodeClicked(code); });
  }
  // The position is provisional, since PlaceEndButtons moves the pair later; the call is needed
  // here to give the buttons the width that the minimum width below adds in.
  StackButtons(floatButton_, assistButton_, 0);

  for (QLabel** label : {&dragLeft_, &dragRight_}) {
    *label = new QLabel(QStringLiteral("Click-Drag"), float_);
    (*label)->setFont(SmallFont(font()));
    (*label)->setAlignment(Qt::AlignCenter);
    (*label)->resize((*label)->sizeHint().width() + 4, kButtonSize);
  }
  auto* fixed = new QPushButton(QStringLiteral("Fixed"), float_);
  fixed->setObjectName(QStringLiteral("cmdAFAFFixedL"));
  auto* hide = new QPushButton(QStringLiteral("Hide"), float_);
  hide->setObjectName(QStringLiteral("cmdAHAHHide"));
  for (QPushButton* button : {fixed, hide}) {
    button->setFocusPolicy(Qt::NoFocus);
    button->resize(std::max(button->sizeHint().width(), 44), kButtonSize);
    const std::string code = button->objectName().mid(3, 2).toStdString();
    connect(button, &QPushButton::clicked, this, [this, code] { emit CodeClicked(code); });
    // These buttons can be found by name through Control, but they do not enter byWidget_, so they
    // have no table entry for a hint or a help page.
    controls_[button->objectName().toStdString()] = button;
  }
  fixedButton_ = fixed;
  hideButton_ = hide;
  controls_["cmdAFAFFloatTool"] = floatButton_;
  controls_["cmdaHaHNoAssist"] = assistButton_;
  // Three gaps of 4 and the right margin of 2 take 14 pixels; four gaps give 16, so at this width
  // the end buttons still fit beside the right section.
  setMinimumWidth(left_->width() + centre_->width() + right_->width() + floatButton_->width() +
                  4 * kGap);
  Refresh();
}

// Lays the controls out from left to right, with x as the left edge of the next free place. The
// addresses of the table entries are kept in byWidget_, so the table behind controls must live as
// long as this widget.
QWidget* ToolbarWidget::AddSection(QWidget* parent, std::span<const ToolbarControl> controls) {
  auto* section = new QWidget(parent);
  int x = 0;
  int boxes = 0;     // check boxes stand two to a column
  int boxColumn = 0; // the width of the column being filled
  for (const ToolbarControl& control : controls) {
    const std::string name(control.Name);
    QWidget* widget = nullptr;
    if (name == "lstiBDeveloper") {
      developers_ = new QComboBox(section);
      developers_->setToolTip(Text(control.Caption));
      developers_->setPlaceholderText(Text(control.Caption));
      developers_->resize(110, kButtonSize);
      // The activated signal comes from a choice by the user, not from setCurrentIndex, so Refresh
      // can set the shown entry without picking a developer again. The list calls PickDeveloper
      // directly instead of sending a code.
      connect(developers_, &QComboBox::activated, this, [](int index) { PickDeveloper(index); });
      widget = developers_;
    } else if (IsCheckBox(name)) {
      auto* box = new QCheckBox(Text(control.Caption), section);
      box->setFont(SmallFont(font()));
      box->resize(box->sizeHint().width(), kToolbarHeight / 2);
      // The clicked signal is not sent by setChecked, so Refresh can set the box without sending
      // the command a second time.
      const std::string code(control.Code);
      // The click turns the option once; the command then sets the box from the option.
      connect(box, &QCheckBox::clicked, this, [this, code] { emit CodeClicked(code); });
      widget = box;
    } else {
      auto* button = new QToolButton(section);
      if (!HasToolbarIcon(control.Name)) {
        button->setText(Text(control.Caption));
        button->resize(std::max(button->sizeHint().width(), 20), kButtonSize);
      } else {
        // The picture itself comes after the window's first picture (see event()).
        button->setIconSize(QSize(kIconSize, kIconSize));
        button->resize(kButtonSize, kButtonSize);
        // LoadIcons finds the picture by the object name, which is set further down, before the
        // constructor returns to the event loop.
        iconsToLoad_.push_back(button);
      }
      // The filter catches the right mouse button, for which QToolButton has no signal.
      button->installEventFilter(this);
      const std::string code(control.Code);
      connect(button, &QToolButton::clicked, this, [this, code] { emit CodeClicked(code); });
      widget = button;
    }
    widget->setObjectName(Text(control.Name));
    widget->setFocusPolicy(Qt::NoFocus);
    if (IsCheckBox(name)) {
      // Even-numbered boxes open a new column at the top and odd ones go below. With widths 40, 50
      // and 30 the first two stand at x = 0, the column becomes 52 wide, and the third box starts
      // at x = 52.
      const bool upper = boxes++ % 2 == 0;
      if (upper) {
        x += boxColumn;
        boxColumn = 0;
      }
      widget->move(x, upper ? 0 : kToolbarHeight / 2);
      boxColumn = std::max(boxColumn, widget->width() + 2);
    } else {
      widget->move(x, (kToolbarHeight - widget->height()) / 2);
      x += widget->width() + 1;
    }
    // One map serves lookups by name, the other leads from a widget back to its table entry for
    // hints and right clicks.
    controls_[name] = widget;
    byWidget_[widget] = &control;
  }
  // The last column of check boxes has not been added to x yet; without check boxes boxColumn is
  // 0.
  section->resize(x + boxColumn, kToolbarHeight);
  return section;
}

// Uses find, since operator[] would add a null entry for an unknown name. Callers must expect
// null; the casts in Refresh pass it through and skip that control.
QWidget* ToolbarWidget::Control(const std::string& name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second;
}

// Carries the state of the model, the session and the dialogs over to the widgets, and writes
// nothing back. Places are worked out from left to right, each from the one before, so the order
// of the move calls matters.
void ToolbarWidget::Refresh() {
  const ToolbarState& t = Toolbar;
  QWidget* host = t.Floating ? static_cast<QWidget*>(float_) : this;
  for (QWidget* section : {left_, centre_, right_})
    if (section->parentWidget() != host) section->setParent(host);
  // The sections keep the model's order; each stands clear of the one before it.
  if (t.Floating) {
    // The floating panel has two rows: drag label, left section, centre section and "Hide" above;
    // "Fixed", right section and the other drag label below.
    dragLeft_->move(1, 1);
    left_->move(dragLeft_->width() + 2, 1);
    centre_->move(left_->x() + left_->width() + kGap, 1);
    hideButton_->move(centre_->x() + centre_->width() + kGap, 1);
    fixedButton_->move(1, kToolbarHeight + 1);
    right_->move(fixedButton_->width() + kGap, kToolbarHeight + 1);
    dragRight_->move(right_->x() + right_->width() + kGap, kToolbarHeight + 1);
    // The longer row sets the width: if "Hide" ends at 500 and the lower drag label at 420, the
    // panel is 502 wide.
    const int width =
        std::max(hideButton_->x() + hideButton_->width(), dragRight_->x() + dragRight_->width()) +
        2;
    float_->resize(width, 2 * kToolbarHeight + 2);
  } else {
    left_->move(0, 0);
    centre_->move(left_->width() + kGap, 0);
    right_->move(centre_->x() + centre_->width() + kGap, 0);
  }
  // Qt hides a widget when setParent gives it a new parent, so sections that changed place must be
  // shown again.
  for (QWidget* section : {left_, centre_, right_})
    section->show();
  html_->setVisible(t.HtmlPanel);
  code_->setVisible(!t.HtmlPanel);
  setVisible(t.ToolbarPanelShown);
  // The panel is moved before it is shown, so it does not flash up at its old place, and raised
  // because it shares its parent with other widgets that could cover it.
  float_->move(t.FloatPlace.X, t.FloatPlace.Y);
  float_->setVisible(t.FloatPanelShown);
  if (t.FloatPanelShown) float_->raise();

  // The captions go first because StackButtons takes its width from them. The right section must
  // also have its place by now, since PlaceEndButtons keeps clear of it.
  floatButton_->setText(Text(t.FloatButtonCaption));
  assistButton_->setText(Text(t.AssistButtonCaption));
  PlaceEndButtons();

  // Setting the raise style repaints a button even when it stays as it was.
  for (std::string_view name : FlatSpeedButtons())
    if (auto* button = qobject_cast<QToolButton*>(Control(std::string(name)));
        button && button->autoRaise() != t.FlatButtons)
      button->setAutoRaise(t.FlatButtons);
  // An empty hintsShown_ differs from both true and false, so the first Refresh sets the hints in
  // either case.
  if (hintsShown_ != t.Hints) ShowHints(t.Hints);
  const std::pair<const char*, bool> checks[] = {{"chkAKRectBlk", Session.BlockRect},
                                                 {"chkJAAutoMode", t.AutoSelect},
                                                 {"chkTZTBarZoomToggle", t.FlatButtons},
                                                 {"chkcNToolHint", t.Hints}};
  for (const auto& [name, on] : checks)
    if (auto* box = qobject_cast<QCheckBox*>(Control(name))) box->setChecked(on);
  // The tree-trim and chart buttons stay down while the active window is in that mode.
  const FileRec* file = Session.ActiveEdit ? &Session.ActiveEdit->File : nullptr;
  for (const auto& [name, on] :
       {std::pair{"spdPHHTML", t.HtmlPressed}, std::pair{"spdPCCode", !t.HtmlPressed},
        std::pair{"spdATTreeTrim", file && file->TrimLevel != 0},
        std::pair{"spdaTStructChart", file && file->ChartBox != nullptr},
        // The find and replace buttons show the find/replace dialog's mode while it is up.
        std::pair{"spdCFFind", TheFindDialog().FindButtonDown},
        std::pair{"spdCRReplace", TheFindDialog().ReplaceButtonDown},
        std::pair{"spdAPPrintActive1", ThePrintDialog().ButtonDown},
        // The lookup panels' buttons stay down while their panel is shown.
        std::pair{"cmdHHRGB", TheRgbPanel().Window.Visible},
        std::pair{"spdHWChar", TheCharPanel().Window.Visible}}) {
    if (auto* button = qobject_cast<QAbstractButton*>(Control(name))) {
      // A button that is not checkable ignores setChecked, so this has to come first.
      button->setCheckable(true);
      button->setChecked(on);
    }
  }

  // Filling the list again repaints it: only a changed list is filled.
  if (shownDevelopers_ != Session.DeveloperList) {
    shownDevelopers_ = Session.DeveloperList;
    developers_->clear();
    for (const std::string& name : Session.DeveloperList)
      developers_->addItem(QString::fromLatin1(name));
  }
  // Clearing and filling the list can change its current index, so the comparison comes after
  // that. An index of -1 selects nothing and leaves the placeholder caption showing.
  if (developers_->currentIndex() != DeveloperBox.Shown)
    developers_->setCurrentIndex(DeveloperBox.Shown);
}

void ToolbarWidget::ShowHints(bool shown) {
  // Recorded first so that Refresh skips this work until the setting changes. An empty text
  // removes a tooltip. The cast below holds because AddSection puts nothing but widgets into
  // byWidget_.
  hintsShown_ = shown;
  for (const auto& [widget, control] : byWidget_)
    static_cast<QWidget*>(widget)->setToolTip(shown ? Text(control->Hint) : QString());
  // The floating panel's own hints follow the same setting.
  const std::pair<QWidget*, const char*> panelHints[] = {
      {float_, "Left-button drag to required location"},
      {dragLeft_, "Left-button drag to required location"},
      {dragRight_, "Left-button drag to required location"},
      {fixedButton_,
       "Top-of-screen fixed toolbar (or Alt+F to toggle between float and fixed toolbar)"}};
  for (const auto& [widget, hint] : panelHints)
    widget->setToolTip(shown ? QString::fromLatin1(hint) : QString());
}

void ToolbarWidget::PlaceEndButtons() {
  // At the right end, but never over the right section.
  const int x = Toolbar.Floating ? width() - floatButton_->width() - 2
                                 : std::max(width() - floatButton_->width() - 2,
                                            right_->x() + right_->width() + kGap);
  StackButtons(floatButton_, assistButton_, x);
}

bool ToolbarWidget::event(QEvent* event) {
  // Reading the pictures loads an image plugin and draws every one: the first picture of the
  // window goes out without them, and they follow as soon as the event loop is back.
  if (event->type() == QEvent::Paint) QueueIcons();
  return QWidget::event(event);
}

void ToolbarWidget::QueueIcons() {
  // Runs on each paint of the bar and of the floating panel, so it must cost little. iconsQueued_
  // stays set, which means one load for the widget's lifetime: a button added to iconsToLoad_
  // after that load would get no picture.
  if (iconsToLoad_.empty() || iconsQueued_) return;
  iconsQueued_ = true;
  // A timer of 0 fires once control is back in the event loop. With this as its context, the call
  // is dropped if the widget is destroyed first.
  QTimer::singleShot(0, this, &ToolbarWidget::LoadIcons);
}

void ToolbarWidget::LoadIcons() {
  // The buttons got their size in AddSection, so the arriving pictures move nothing.
  for (QToolButton* button : iconsToLoad_)
    button->setIcon(ToolbarIcon(button->objectName().toStdString()));
  iconsToLoad_.clear();
}

void ToolbarWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceEndButtons();
}

// Watches the floating panel and the tool buttons of the sections. Returning true swallows the
// event; returning false lets the widget handle it as usual, which left clicks on buttons depend
// on.
bool ToolbarWidget::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Paint && watched == float_) QueueIcons();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove) return false;
  // The cast is valid because the type test above let through mouse presses and moves alone. The
  // position is relative to the watched widget.
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = mouse->position().toPoint();
  if (watched == float_) {
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
      GrabPanel(at.x(), at.y());
      return true;
    }
    // A move event has no button of its own, so the buttons held down are tested instead.
    if (type == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
      // The new place goes into the model first, so the next Refresh leaves the panel where it was
      // dragged.
      Toolbar.FloatPlace = DragPanel(Toolbar.FloatPlace, at.x(), at.y());
      float_->move(Toolbar.FloatPlace.X, Toolbar.FloatPlace.Y);
      return true;
    }
    return false;
  }
  if (type != QEvent::MouseButtonPress || mouse->button() != Qt::RightButton) return false;
  const auto found = byWidget_.find(watched);
  if (found == byWidget_.end()) return false;
  const ToolbarControl& control = *found->second;
  // A push button whose name carries a second code (characters 6 and 7) sends it, as its hint
  // promises; every other button opens its help page.
  const std::string_view right = ControlCode(control.Name, true);
  if (!IsSpeedButton(control.Name) && !right.empty() && FindCommand(right))
    emit CodeClicked(std::string(right));
  else
    emit HelpRequested(control.HelpNumber);
  return true;
}
