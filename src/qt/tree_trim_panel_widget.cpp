// The tree-trim panel widgets, built from the panel's control table; clicks become codes.
#include "qt/tree_trim_panel_widget.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QToolButton>

#include "structure/tree_trim_panel.h"

namespace {
constexpr int kHeight = 18;
constexpr int kLevelButtonWidth = 16;
constexpr int kArrowWidth = 12;

QString Text(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

// Walks the control table once and places each control one pixel after the one before. levels_ and
// spacers_ are set when their rows come up, and Show uses both without a null test, so the table
// must keep both rows.
TreeTrimPanelWidget::TreeTrimPanelWidget(QWidget* parent)
    : QWidget(parent), levels_(nullptr), spacers_(nullptr) {
  setObjectName(QStringLiteral("pnlTTrim"));
  setAutoFillBackground(true);
  setPalette(QPalette(QColor(0x00, 0xFF, 0x00)));
  const QFontMetrics metrics(font());
  int x = 1;
  for (const TrimPanelControl& control : kTrimPanelControls) {
    const std::string code(control.Code);
    QWidget* widget = nullptr;
    if (control.Name == "lbllevels") {
      levels_ = new QLabel(this);
      levels_->setAlignment(Qt::AlignCenter);
      // Sized for two digits, so a change from level 9 to 10 does not move or cut anything.
      levels_->resize(metrics.horizontalAdvance(QStringLiteral("88")) + 6, kHeight);
      widget = levels_;
    } else if (control.Name == "spnTLevel") {
      // The upper arrow shows one level fewer ("Y"), the lower one one level more ("X").
      auto* spin = new QWidget(this);
      spin->resize(kArrowWidth, kHeight);
      // The arrows carry their own codes; the code in the table row is not used for them.
      const std::pair<Qt::ArrowType, const char*> arrows[] = {{Qt::UpArrow, "YT"},
                                                              {Qt::DownArrow, "XT"}};
      int y = 0;
      for (const auto& [arrow, arrowCode] : arrows) {
        auto* button = new QToolButton(spin);
        button->setArrowType(arrow);
        button->setObjectName(Text(control.Name) + (arrow == Qt::UpArrow ? "Up" : "Down"));
        // Each arrow takes half the height: 0 to 8 and 9 to 17 for a height of 18.
        button->setGeometry(0, y, kArrowWidth, kHeight / 2);
        button->setFocusPolicy(Qt::NoFocus);
        // The two arrows cover their container completely, so the mouse never rests on the
        // container itself and each arrow needs the hint too.
        button->setProperty("hint", Text(control.Hint));
        const std::string sent = arrowCode;
        connect(button, &QToolButton::clicked, this, [this, sent] { emit CodeClicked(sent); });
        y += kHeight / 2;
      }
      widget = spin;
    } else if (control.Name.starts_with("chk")) {
      spacers_ = new QCheckBox(Text(control.Caption), this);
      spacers_->resize(spacers_->sizeHint().width(), kHeight);
      // The click toggles the option once; Show then sets the box from the window's state.
      connect(spacers_, &QCheckBox::clicked, this, [this, code] { emit CodeClicked(code); });
      widget = spacers_;
    } else {
      auto* button = new QToolButton(this);
      button->setText(Text(control.Caption));
      // One-character captions share a fixed width, so those buttons look alike; longer captions
      // are measured and get 12 pixels of margin.
      const int width = control.Caption.size() == 1
                            ? kLevelButtonWidth
                            : metrics.horizontalAdvance(Text(control.Caption)) + 12;
      button->resize(width, kHeight);
      connect(button, &QToolButton::clicked, this, [this, code] { emit CodeClicked(code); });
      widget = button;
    }
    widget->setFocusPolicy(Qt::NoFocus);
    if (widget->objectName().isEmpty()) widget->setObjectName(Text(control.Name));
    // The hint is kept as a property, not as the tooltip, so that Show can take the tooltip away
    // and bring it back later.
    widget->setProperty("hint", Text(control.Hint));
    widget->move(x, 0);
    x += widget->width() + 1;
  }
  resize(x, kHeight);
  setMinimumWidth(x);
}

void TreeTrimPanelWidget::Show(const std::string& level, bool spacersShown, bool hints) {
  const QString caption = QString::fromStdString(level);
  // Texts and tooltips that are already right are left alone, which spares needless updates when
  // Show is called often.
  if (levels_->text() != caption) levels_->setText(caption);
  spacers_->setChecked(spacersShown);
  // The search goes down through all levels, so it reaches the arrows inside their container as
  // well. A widget without the property yields an empty hint.
  for (QWidget* widget : findChildren<QWidget*>()) {
    const QString hint = hints ? widget->property("hint").toString() : QString();
    if (widget->toolTip() != hint) widget->setToolTip(hint);
  }
}
