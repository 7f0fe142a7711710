// The tree-trim panel of an edit window's status bar: level buttons, spin arrows, Spacers, Exit.
#pragma once

#include <QWidget>
#include <string>

class QCheckBox;
class QLabel;

class TreeTrimPanelWidget : public QWidget {
  Q_OBJECT
public:
  explicit TreeTrimPanelWidget(QWidget* parent = nullptr);

  // Shows the level in the level label and the state of the "Spacers" box; hints as the toolbar
  // hint setting says.
  void Show(const std::string& level, bool spacersShown, bool hints);

signals:
  // A button, the box or a spin arrow was clicked: the code it carries.
  void CodeClicked(const std::string& code);

private:
  QLabel* levels_;
  QCheckBox* spacers_;
};
