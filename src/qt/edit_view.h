// The Qt widget that draws one edit window's rows and forwards its input to the model.
#pragma once

#include <QFont>
#include <QWidget>
#include <string>

#include "core/session_options.h"
#include "editor/window_screen.h"

class ChartWidget;
class EditWindow;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollBar;
class StatusBarWidget;
struct RowDrawing;

class EditView : public QWidget, public ViewSink {
  Q_OBJECT
public:
  explicit EditView(EditWindow& window, QWidget* parent = nullptr);
  ~EditView() override;

  EditWindow& Window() { return window_; }
  // The pixels of rows first..last, margin included.
  QRect RowsRect(ScreenRow first, ScreenRow last) const;
  StatusBarWidget* StatusBarPart() const { return status_; }
  QScrollBar* VerticalBar() const { return vScroll_; }
  QWidget* CaretPart() const { return caret_; }
  QLabel* FoundTextPart() const { return foundText_; }
  ChartWidget* ChartPart() const { return chart_; }
  QFrame* CrossVerticalPart() const { return crossV_; }
  QFrame* CrossHorizontalPart() const { return crossH_; }
  // Paints every row into an image of the text area, as a paint event would.
  QImage Snapshot();

  void RowsChanged(ScreenRow first, ScreenRow last, bool withMargin) override;
  void CursorPlaced() override;
  void LayoutChanged() override;
  ScreenPoint ToScreen(int32_t x, int32_t y) const override;

signals:
  // The user's input reached the model: a key, a mouse action, a scroll or a status bar click.
  void InputHandled();

protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  int BuildFonts();
  void TakeFont();
  void PaintRows(QPainter& painter, const QRect& area);
  void PaintDrawing(QPainter& painter, const RowDrawing& drawing);
  void RunCode(const std::string& code);
  void Activate();
  void PlaceParts();

  EditWindow& window_;
  // The model may let the window go before the view: the handle finds out whether it is still
  // there.
  WindowHandle handle_;
  QFont font_;
  QFont uprightFont_;
  int ascent_ = 12;
  QWidget* vPanel_;
  QScrollBar* vScroll_;
  StatusBarWidget* status_;
  QLabel* tabLine_;
  QFrame* crossV_;
  QFrame* crossH_;
  QWidget* caret_;
  QLineEdit* treeLineBox_;
  QLabel* foundText_;
  ChartWidget* chart_;
};
