// The assist line's buttons: a left click sends the key's code, a right click its Shift variant.
#include "qt/assist_line_widget.h"

#include <QMouseEvent>
#include <QPushButton>

#include "mainwin/assist_line.h"
#include "mainwin/toolbar.h"

namespace {
// Lays out two bars in the same place, with two toolbar buttons beside them, and turns mouse
// releases into command codes. AddButton registers each button and routes its events to
// eventFilter, which emits CodeClicked. Refresh copies the shared Toolbar state and a language's
// templates to the buttons and shows one bar at a time. Nothing here watches that state, so
// Refresh has to be called after it changes.
constexpr int kBarWidth = 31 + 9 * kAltButtonWidth + 1;
constexpr int kRowHeight = kAltButtonHeight + 1;
// The hint a button shows while hints are on.
constexpr const char* kHint = "qvHint";

QString Text(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

AssistLineWidget::AssistLineWidget(QWidget* parent)
    : QWidget(parent), functionBar_(new QWidget(this)), altBar_(new QWidget(this)) {
  setObjectName(QStringLiteral("pnlAssist"));
  setFixedHeight(kRowHeight);
  QFont small(QStringLiteral("Small Fonts"));
  small.setPixelSize(9);
  setFont(small);
  functionBar_->setObjectName(QStringLiteral("pnlFunct"));
  altBar_->setObjectName(QStringLiteral("pnlAltBar"));
  for (QWidget* bar : {functionBar_, altBar_})
    bar->setGeometry(0, 0, kBarWidth, kRowHeight);

  // The hint is kept in a property because Refresh empties the tooltip while hints are off and
  // needs the text again later.
  AddButton(functionBar_, QStringLiteral("spdASaHFkeys"), QStringLiteral("Fn"), 0, 30)
      ->setProperty(kHint,
                    QStringLiteral("Function  key options (<F1..9> and Shift+<F1..9>)  : Click "
                                   "this button to toggle to <Alt> key coding templates / Turn "
                                   "Assist line OFF"));
  // The switch covers pixels 0 to 29; one pixel is left free before the first key.
  int x = 31;
  int n = 0;
  for (const ToolbarControl& control : FunctionBarControls()) {
    // The ninth button starts at 31 + 8 * kAltButtonWidth and is one pixel wider, so it ends
    // exactly at kBarWidth.
    const int width = ++n == 9 ? kAltButtonWidth + 1 : kAltButtonWidth;
    AddButton(functionBar_, Text(control.Name), Text(control.Caption), x, width)
        ->setProperty(kHint, Text(control.Hint));
    x += kAltButtonWidth;
  }
  AddButton(altBar_, QStringLiteral("spdASaHAlt"), QStringLiteral("Alt"), 0, 30)
      ->setProperty(kHint,
                    QStringLiteral("<Alt> key coding templates : Click this button to toggle to "
                                   "function options (<F1..9> and Shift+<F1..9) / Turn Assist "
                                   "line OFF"));
  // Only names and positions are taken here; captions and hints come from Refresh.
  for (const AltTemplateButton& alt : AltTemplateButtons(-1))
    altButtons_.push_back(AddButton(altBar_, Text(alt.Name), QString(), alt.X, kAltButtonWidth));
  toolbarButton_ = AddButton(this, QStringLiteral("cmdAHAHNoToolbar"), QString(), kBarWidth, 80);
  briefButton_ = AddButton(this, QStringLiteral("cmdaOaOBrief"), QStringLiteral("Full Toolbar"),
                           kBarWidth + 81, 80);
  briefButton_->setProperty(kHint, QStringLiteral("Toggle Brief/full Toolbar"));
  Refresh(-1);
}

QPushButton* AssistLineWidget::AddButton(QWidget* parent, const QString& name,
                                         const QString& caption, int x, int width) {
  auto* button = new QPushButton(caption, parent);
  // The name decides behaviour: eventFilter picks the action by its prefix, and Button searches by
  // it.
  button->setObjectName(name);
  button->setGeometry(x, 0, width, kAltButtonHeight);
  // A click leaves the keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  button->installEventFilter(this);
  buttons_.push_back(button);
  return button;
}

QPushButton* AssistLineWidget::Button(const std::string& name) const {
  for (QPushButton* button : buttons_)
    if (button->objectName().toStdString() == name) return button;
  return nullptr;
}

void AssistLineWidget::Refresh(int languageIndex) {
  const ToolbarState& t = Toolbar;
  functionBar_->setVisible(t.FunctionBar);
  altBar_->setVisible(!t.FunctionBar);
  const auto alts = AltTemplateButtons(languageIndex);
  // The list for each language needs at least as many entries as there are buttons, in the same
  // order.
  for (size_t i = 0; i < altButtons_.size(); ++i) {
    altButtons_[i]->setText(QString::fromLatin1(alts[i].Caption));
    altButtons_[i]->setProperty(kHint, QString::fromLatin1(alts[i].Hint));
  }
  toolbarButton_->setText(Text(t.ToolbarButtonCaption));
  move(0, t.AssistTop);
  setVisible(t.AssistShown);
  // Hints follow the toolbar's hint option here too; only changed ones are set again.
  for (QPushButton* button : buttons_)
    if (const QString hint = t.Hints ? button->property(kHint).toString() : QString();
        button->toolTip() != hint)
      button->setToolTip(hint);
}

bool AssistLineWidget::eventFilter(QObject* watched, QEvent* event) {
  // Other events go on to the button, so a press still draws it pushed in.
  if (event->type() != QEvent::MouseButtonRelease) return false;
  auto* button = qobject_cast<QPushButton*>(watched);
  // A release outside the button sends nothing and is left to the button itself.
  if (!button || !button->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
    return false;
  // The button never sees this release, so it would stay pushed in without this.
  button->setDown(false);
  // Any button other than the left is treated as the right one.
  const bool left = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  const std::string name = button->objectName().toStdString();
  if (name.starts_with("cmdAlt")) {
    // The last character of the name must be a digit: a name ending in '3' passes 3.
    emit CodeClicked(AltButtonCode(name.back() - '0', left));
  } else if (name.starts_with("spdAS")) {
    // The bar switch acts on the left button only.
    if (left) emit CodeClicked("AS");
  } else {
    const std::string_view code = ControlCode(name, !left);
    // A control without a code for this click sends nothing, but the release is still used up.
    if (!code.empty()) emit CodeClicked(std::string(code));
  }
  return true;
}
