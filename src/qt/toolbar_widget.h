// The toolbar drawn from its model: three sections in the fixed bar or in the floating panel.
#pragma once

#include <QFrame>
#include <QWidget>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
struct ToolbarControl;

class ToolbarWidget : public QWidget {
  Q_OBJECT
public:
  // The fixed bar is a child of parent along its top; the floating panel floats over parent.
  explicit ToolbarWidget(QWidget* parent);

  // Shows the model's state: where the sections are, which panels, captions, checks, hints.
  void Refresh();
  QFrame* FloatPanel() const { return float_; }
  // The control of that name, or none.
  QWidget* Control(const std::string& name) const;

signals:
  // A button, box or list sent its command code.
  void CodeClicked(const std::string& code);
  // The right mouse button went down on a speed button: the help page for that number.
  void HelpRequested(int helpNumber);

protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void PlaceEndButtons();
  // The pictures are read once the toolbar or its floating panel has first been drawn.
  void QueueIcons();
  void LoadIcons();
  // Every control's hint, or none.
  void ShowHints(bool shown);
  // A section's controls side by side, check boxes two to a column; sized to hold them.
  QWidget* AddSection(QWidget* parent, std::span<const ToolbarControl> controls);
  QWidget* left_;
  QWidget* centre_;
  QWidget* html_;
  QWidget* code_;
  QWidget* right_;
  QFrame* float_;
  QPushButton* floatButton_;
  QPushButton* assistButton_;
  QPushButton* fixedButton_;
  QPushButton* hideButton_;
  QLabel* dragLeft_;
  QLabel* dragRight_;
  QComboBox* developers_;
  std::map<std::string, QWidget*> controls_;
  std::map<QObject*, const ToolbarControl*> byWidget_;
  // The buttons whose pictures are still to be read.
  std::vector<QToolButton*> iconsToLoad_;
  bool iconsQueued_ = false;
  // What the hints and the developer list show, so that only changes reach the widgets.
  std::optional<bool> hintsShown_;
  std::vector<std::string> shownDevelopers_;
};
