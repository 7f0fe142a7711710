// The edit window's status bar: its panels drawn from the model's captions and colours.
#pragma once

#include <QStringList>
#include <QWidget>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QToolButton;
class TreeTrimPanelWidget;
struct StatusBar;
struct StatusPanel;
struct WindowScreen;

class StatusBarWidget : public QWidget {
  Q_OBJECT
public:
  explicit StatusBarWidget(QWidget* parent = nullptr);

  // Shows the model's panels; the horizontal scroll bar goes to its place in the window.
  void Show(const WindowScreen& screen, int statusTop);
  QScrollBar* HorizontalBar() const { return hScroll_; }
  QLabel* LineNumber() const { return lineNo_; }
  QLabel* ColumnNumber() const { return colNo_; }
  QLabel* LineSpacePanel() const { return lineSpace_; }
  QLabel* InsertPanel() const { return insOvr_; }
  QLabel* TreePanel() const { return tree_; }
  QLabel* TimeoutPanel() const { return timeout_; }
  QLabel* EncodingPanel() const { return encoding_; }
  TreeTrimPanelWidget* TreeTrimPanel() const { return treeTrim_; }

signals:
  // A panel, button or spin arrow was clicked: the command code it carries.
  void CodeClicked(const std::string& code);
  void LineNumberClicked();
  void LineSpaceLabelClicked();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QLabel* AddLabel(const QString& text, const QStringList& widest);
  QToolButton* AddArrow(Qt::ArrowType arrow, const char* code);
  static void ShowPanel(QLabel* label, const StatusPanel& panel);
  // Places the shown panels left to right, each as wide as its widest caption, and gives the
  // scroll bar the rest up to scrollRight; where the window is too narrow for all of them the
  // least needed panels give way, so that none is cut.
  void Flow(int scrollRight);

  QLabel* letterL_;
  QLabel* letterC_;
  QLabel* lineNo_;
  QLabel* colNo_;
  QLabel* lineSpace_;
  QLabel* insOvr_;
  QLabel* tree_;
  QPushButton* undo_;
  QCheckBox* tabLine_;
  QLabel* timeout_;
  QLabel* encoding_;
  TreeTrimPanelWidget* treeTrim_;
  QWidget* lineArrows_;
  QWidget* spaceArrows_;
  QScrollBar* hScroll_;
};
