// The Qt widget that draws one edit window's rows and forwards its input to the model.
#pragma once

#include <QWidget>

class EditWindow;

class EditView : public QWidget {
  Q_OBJECT
public:
  explicit EditView(EditWindow& window, QWidget* parent = nullptr);

  EditWindow& Window() { return window_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  EditWindow& window_;
};
