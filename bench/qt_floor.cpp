// The floor of a windowed start-up with this toolkit: a program that starts the application
// object, shows one window of the main window's size and draws one line of text in the edit font,
// then leaves at the first picture as quorvane-gui --quit-on-first-paint does. Whatever the
// editor takes above this is its own.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "qt/edit_font.h"

namespace {

class OneLine : public QWidget {
protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(Qt::yellow);
    painter.setFont(EditFont("Terminal", 9, false));
    painter.drawText(4, 16, QStringLiteral("int main(void) { return 0; }"));
    QTimer::singleShot(0, qApp, [] {
      std::fflush(nullptr);
      std::_Exit(0);
    });
  }
};

} // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  OneLine window;
  window.resize(1024, 720);
  window.show();
  return QApplication::exec();
}
