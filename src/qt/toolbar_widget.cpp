// The toolbar widgets: built from the control tables, shown as the model says, clicks as codes.
#include "qt/toolbar_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "commands/command_table.h"
#include "core/file_rec.h"
#include "core/palette.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "mainwin/developer_list.h"
#include "mainwin/floating_panel.h"
#include "mainwin/toolbar.h"

namespace {
constexpr int kButtonSize = 22;
constexpr int kFloatWidth = 365 + 275; // wide enough for the right section below the others
constexpr int kFloatHeight = 55;

QString Text(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsCheckBox(std::string_view name) {
  return name.starts_with("chk");
}

bool IsSpeedButton(std::string_view name) {
  return name.starts_with("spd");
}

// Two-letter picture stand-ins: the button's code.
QString Face(const ToolbarControl& control) {
  return control.Caption.empty() ? Text(control.Code) : Text(control.Caption);
}
} // namespace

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
  float_->resize(kFloatWidth, kFloatHeight);
  float_->setCursor(Qt::SizeAllCursor);
  float_->installEventFilter(this);
  float_->hide();

  left_ = AddSection(this, LeftSectionControls(), 156);
  centre_ = new QWidget(this);
  centre_->resize(205, kButtonSize + 4);
  html_ = AddSection(centre_, HtmlPanelControls(), 205);
  code_ = AddSection(centre_, CodePanelControls(), 205);
  right_ = AddSection(this, RightSectionControls(), 275 + 160);

  floatButton_->setObjectName(QStringLiteral("cmdAFAFFloatTool"));
  assistButton_->setObjectName(QStringLiteral("cmdaHaHNoAssist"));
  for (QPushButton* button : {floatButton_, assistButton_}) {
    button->setFocusPolicy(Qt::NoFocus);
    button->resize(80, kButtonSize);
    const std::string code = button->objectName().mid(3, 2).toStdString();
    connect(button, &QPushButton::clicked, this, [this, code] { emit CodeClicked(code); });
  }
  auto* fixed = new QPushButton(QStringLiteral("Fixed"), float_);
  fixed->setObjectName(QStringLiteral("cmdAFAFFixedL"));
  auto* hide = new QPushButton(QStringLiteral("Hide"), float_);
  hide->setObjectName(QStringLiteral("cmdAHAHHide"));
  fixed->setGeometry(1, 28, 44, 24);
  hide->setGeometry(kFloatWidth - 46, 1, 44, 24);
  fixed->setToolTip(QStringLiteral(
      "Top-of-screen fixed toolbar (or Alt+F to toggle between float and fixed toolbar)"));
  for (QPushButton* button : {fixed, hide}) {
    button->setFocusPolicy(Qt::NoFocus);
    const std::string code = button->objectName().mid(3, 2).toStdString();
    connect(button, &QPushButton::clicked, this, [this, code] { emit CodeClicked(code); });
    controls_[button->objectName().toStdString()] = button;
  }
  controls_["cmdAFAFFloatTool"] = floatButton_;
  controls_["cmdaHaHNoAssist"] = assistButton_;
  Refresh();
}

QWidget* ToolbarWidget::AddSection(QWidget* parent, std::span<const ToolbarControl> controls,
                                   int width) {
  auto* section = new QWidget(parent);
  int x = 0;
  for (const ToolbarControl& control : controls) {
    const std::string name(control.Name);
    QWidget* widget = nullptr;
    if (name == "lstiBDeveloper") {
      developers_ = new QComboBox(section);
      developers_->setToolTip(QStringLiteral("Developer name"));
      developers_->resize(90, kButtonSize);
      connect(developers_, &QComboBox::activated, this, [](int index) { PickDeveloper(index); });
      widget = developers_;
    } else if (IsCheckBox(name)) {
      auto* box = new QCheckBox(Face(control), section);
      box->resize(box->sizeHint().width(), kButtonSize);
      const std::string code(control.Code);
      // The click turns the option once; the command then sets the box from the option.
      connect(box, &QCheckBox::clicked, this, [this, code] { emit CodeClicked(code); });
      widget = box;
    } else {
      auto* button = new QToolButton(section);
      button->setText(Face(control));
      button->resize(name.starts_with("cmd") ? 30 : kButtonSize, kButtonSize);
      button->installEventFilter(this);
      const std::string code(control.Code);
      connect(button, &QToolButton::clicked, this, [this, code] { emit CodeClicked(code); });
      widget = button;
    }
    widget->setObjectName(Text(control.Name));
    widget->setFocusPolicy(Qt::NoFocus);
    widget->move(x, 2);
    x += widget->width() + 1;
    controls_[name] = widget;
    byWidget_[widget] = &control;
  }
  section->resize(std::max(width, x), kButtonSize + 4);
  return section;
}

QWidget* ToolbarWidget::Control(const std::string& name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second;
}

void ToolbarWidget::Refresh() {
  const ToolbarState& t = Toolbar;
  QWidget* host = t.Floating ? static_cast<QWidget*>(float_) : this;
  for (QWidget* section : {left_, centre_, right_})
    if (section->parentWidget() != host) section->setParent(host);
  left_->move(t.Left.X, t.Left.Y);
  centre_->move(t.Centre.X, t.Centre.Y);
  right_->move(t.Right.X, t.Right.Y);
  for (QWidget* section : {left_, centre_, right_})
    section->show();
  html_->setVisible(t.HtmlPanel);
  code_->setVisible(!t.HtmlPanel);
  setVisible(t.ToolbarPanelShown);
  float_->move(t.FloatPlace.X, t.FloatPlace.Y);
  float_->setVisible(t.FloatPanelShown);
  if (t.FloatPanelShown) float_->raise();

  floatButton_->setText(Text(t.FloatButtonCaption));
  assistButton_->setText(Text(t.AssistButtonCaption));
  floatButton_->move(width() - 2 * 82, 2);
  assistButton_->move(width() - 82, 2);

  for (std::string_view name : FlatSpeedButtons())
    if (auto* button = qobject_cast<QToolButton*>(Control(std::string(name))))
      button->setAutoRaise(t.FlatButtons);
  for (const auto& [widget, control] : byWidget_) {
    auto* shown = static_cast<QWidget*>(widget);
    shown->setToolTip(t.Hints ? Text(control->Hint) : QString());
  }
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
        std::pair{"spdaTStructChart", file && file->ChartBox != nullptr}}) {
    if (auto* button = qobject_cast<QToolButton*>(Control(name))) {
      button->setCheckable(true);
      button->setChecked(on);
    }
  }

  developers_->clear();
  for (const std::string& name : Session.DeveloperList)
    developers_->addItem(QString::fromLatin1(name));
  developers_->setCurrentIndex(DeveloperBox.Shown);
}

bool ToolbarWidget::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = mouse->position().toPoint();
  if (watched == float_) {
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
      GrabPanel(at.x(), at.y());
      return true;
    }
    if (type == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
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
