// The edit window's status bar: its panels drawn from the model's captions and colours.
#pragma once

#include <QWidget>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QToolButton;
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

signals:
  // A panel, button or spin arrow was clicked: the command code it carries.
  void CodeClicked(const std::string& code);
  void LineNumberClicked();
  void LineSpaceLabelClicked();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QLabel* AddLabel(const QString& text, int x, int width);
  QToolButton* AddArrow(Qt::ArrowType arrow, int x, int y, const char* code);
  static void ShowPanel(QLabel* label, const StatusPanel& panel);

  QLabel* lineNo_;
  QLabel* colNo_;
  QLabel* lineSpace_;
  QLabel* insOvr_;
  QLabel* tree_;
  QPushButton* undo_;
  QCheckBox* tabLine_;
  QLabel* timeout_;
  QLabel* treeTrim_;
  QScrollBar* hScroll_;
  QToolButton* spaceUp_;
  QToolButton* spaceDown_;
};
