// A typed key in the windowed editor to its painted row: the main window with the fixture open, a
// key event sent to the edit view and the event loop run until the view has painted.
//
//   build/bench/keystroke_bench [--fixture=FILE] [benchmark options]
//
// The keys alternate between "x" and Backspace in the middle of a line in the middle of the file,
// so that every key edits and the line keeps its length. Counters: median_us (the median of the
// keys' times), view_rows_per_key (rows of the edit view painted), other_paints_per_key (paint
// events of every other widget: status bar panels, scroll bars, toolbar, menus).
#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <vector>

#include "core/line_store.h"
#include "editor/build_rows.h"
#include "editor/edit_window.h"
#include "editor/place_cursor.h"
#include "editor/repaint.h"
#include "mainwin/session_start.h"
#include "qt/edit_view.h"
#include "qt/main_frame.h"

namespace {

using bench::FixturePath;

// Counts the paint events of the whole application, the edit view's apart.
class PaintCounter : public QObject {
public:
  explicit PaintCounter(QWidget* view) : view_(view) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    if (watched == view_) {
      ViewPainted = true;
      ViewPixelRows += static_cast<QPaintEvent*>(event)->region().boundingRect().height();
    } else {
      ++OtherPaints;
    }
    return false;
  }
  bool ViewPainted = false;
  int64_t ViewPixelRows = 0;
  int64_t OtherPaints = 0;

private:
  QWidget* view_;
};

// Puts the cursor at column 10 of the first line past the middle that is long enough.
void CursorToMiddle(EditWindow& window) {
  FileRec& file = window.File;
  LineRec* line = FirstLine(file);
  int number = 1;
  for (; line->Next && (number < file.LineCount / 2 || Length(line) < 30); ++number)
    line = line->Next;
  file.TopLine = line;
  SetCursorLine(file, line, number);
  file.CursorRow = 1;
  file.CursorCol = 10;
  BuildRows(window);
  PlaceCursor(window);
  DrawAllRows(window, true);
}

void BM_KeyToPaintedRow(benchmark::State& state) {
  StartSession((bench::WorkFolder / "quorvane").string());
  Session.BrowserCommand = "/bin/true **";
  {
    MainFrame frame;
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame) || !frame.OpenFile(FixturePath)) {
      state.SkipWithError("the main window did not open the fixture");
      return;
    }
    QTest::qWait(50);
    auto* view = static_cast<EditView*>(frame.Area()->activeSubWindow()->widget());
    frame.activateWindow();
    view->setFocus();
    CursorToMiddle(view->Window());
    QTest::qWait(50);
    PaintCounter counter(view);
    qApp->installEventFilter(&counter);
    std::vector<double> times;
    bool typing = true;
    for (auto _ : state) {
      counter.ViewPainted = false;
      const auto start = std::chrono::steady_clock::now();
      const Qt::Key key = typing ? Qt::Key_X : Qt::Key_Backspace;
      QTest::keyPress(view, key);
      QTest::keyRelease(view, key);
      while (!counter.ViewPainted)
        QCoreApplication::processEvents();
      times.push_back(
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
              .count());
      typing = !typing;
    }
    qApp->removeEventFilter(&counter);
    const double keys = static_cast<double>(times.size());
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["view_rows_per_key"] =
        static_cast<double>(counter.ViewPixelRows) / view->Window().File.LineHeight / keys;
    state.counters["other_paints_per_key"] = static_cast<double>(counter.OtherPaints) / keys;
    if (view->Window().File.Modified == 0)
      state.SkipWithError("the typed keys did not reach the file");
  }
  EndSession();
}
BENCHMARK(BM_KeyToPaintedRow)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  return bench::Main(argc, argv, "keystroke-bench");
}
