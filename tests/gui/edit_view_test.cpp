// The edit view on screen: painted rows, margin dots, repainted regions, caret, cross-hair, bars.
#include <cstring>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "core/line_store.h"
#include "core/palette.h"
#include "core/session_options.h"
#include "editor/build_rows.h"
#include "editor/caret.h"
#include "editor/draw_row.h"
#include "editor/edit_window.h"
#include "editor/found_text.h"
#include "editor/repaint.h"
#include "editor/repaint_flags.h"
#include "gui/painted_widgets.h"
#include "gui/shown_window.h"
#include "qt/edit_view.h"
#include "qt/status_bar_widget.h"
#include "support/file_text.h"

namespace {

// Shows a three-line EditWindow in a 480 by 200 view and checks what reaches the screen. Pixels
// are sampled from Snapshot at places that CellCentre works out from the font's cell size, and
// PaintedWidgets records which widgets painted which regions. Most tests click or type into the
// view; others change the window's data and then call BuildRows or ApplyRepaint themselves.
class EditViewTest : public testing::Test {
protected:
  void SetUp() override {
    Session = SessionOptions{};
    Session.RedDots = true;
    window = std::make_unique<EditWindow>();
    // The byte 0xDB is drawn as a full block, so the centre of its cell has the pure text colour
    // whatever the font.
    Load({"\xDB\xDB\xDB first", "second line", "third"});
    window->File.BlankAttr = 0x07; // silver below the end of the file
    view = std::make_unique<EditView>(*window);
    view->resize(480, 200);
    ASSERT_TRUE(ShowWindow(*view));
  }
  void TearDown() override {
    // The view refers to the window, so it is destroyed first.
    view.reset();
    window.reset();
    Session = SessionOptions{};
  }

  void Load(const std::vector<std::string>& texts) {
    FileRec& file = window->File;
    FillFile(file, texts);
  }
  // Counts from 1, like CursorRow; n must not go past the last line.
  LineRec* Line(int n) {
    LineRec* line = FirstLine(window->File);
    for (int i = 1; i < n; ++i)
      line = line->Next;
    return line;
  }
  // The centre pixel of a text cell.
  QPoint CellCentre(int row, int col) const {
    const FileRec& file = window->File;
    // Rows and columns count from 1. With TextLeft 14 and CharWidth 8, column 2 has its centre at
    // x = 14 + 8 + 4 = 26.
    return {file.TextLeft + (col - 1) * file.CharWidth + file.CharWidth / 2,
            (row - 1) * file.LineHeight + file.LineHeight / 2};
  }

  std::unique_ptr<EditWindow> window;
  std::unique_ptr<EditView> view;
};

TEST_F(EditViewTest, LayoutFollowsTheFontAndTheWidgetSize) {
  const FileRec& file = window->File;
  ASSERT_GT(file.LineHeight, 0);
  ASSERT_GT(file.CharWidth, 0);
  // The status bar takes 22 of the 200 pixels and another 22 are kept free, which leaves 156 for
  // rows; the division drops a partly visible row.
  EXPECT_EQ(file.RowsVisible, (200 - 22 - 22) / file.LineHeight);
  EXPECT_EQ(file.ColsVisible, (480 - 16 - file.TextLeft) / file.CharWidth);
  // The cache holds a row for each of the three lines, not for each row that would fit.
  EXPECT_EQ(file.RowCache.size(), 3u);
  EXPECT_EQ(view->StatusBarPart()->geometry(), QRect(0, 200 - 22, 480, 22));
}

TEST_F(EditViewTest, PaintsTextInTheAttributeColoursAndTheBlankAreaBelow) {
  const QImage image = view->Snapshot();
  const Rgb text = ForegroundRgb(window->File.TextAttr);
  EXPECT_EQ(image.pixelColor(CellCentre(1, 2)), QColor(text.R, text.G, text.B)); // full block
  EXPECT_EQ(image.pixelColor(CellCentre(2, 7)), QColor(0, 0, 0));                // the space's cell
  EXPECT_EQ(image.pixelColor(CellCentre(4, 3)), QColor(0xC0, 0xC0, 0xC0));       // below the file
}

TEST_F(EditViewTest, EditedLinesGetARedDotOfTheDotDiameter) {
  Line(2)->ChangeState = 2;
  // ChangeState was set directly and not by an edit, so the rows must be built again before the
  // snapshot can show it.
  BuildRows(*window);
  const QImage image = view->Snapshot();
  const FileRec& file = window->File;
  const int diameter = DotDiameter(file.LineHeight);
  const int x = file.TextLeft - kDotColumnOffset + diameter / 2;
  EXPECT_EQ(image.pixelColor(x, file.LineHeight + diameter / 2), QColor(0xFF, 0, 0));
  EXPECT_EQ(image.pixelColor(x, diameter / 2), QColor(0, 0, 0)); // unchanged, gold dots off
}

TEST_F(EditViewTest, CursorRowRequestRepaintsThatRowOnly) {
  // Gets pending painting out of the way, so that the spy sees only what the request causes.
  view->repaint();
  const QRect oldCaret = view->CaretPart()->geometry();
  PaintedWidgets spy;
  Session.ActiveEdit = window.get();
  SetCursorLine(window->File, Line(2), 2);
  window->File.CursorRow = 2;
  Session.RepaintFlags = kRepaintCursorLine;
  // Turns the flags in Session into update regions on the view; the painting itself happens in
  // processEvents.
  ApplyRepaint();
  QApplication::processEvents();
  // Besides the row, only the caret's old place is uncovered.
  EXPECT_EQ((spy.Region(view.get()) - oldCaret).boundingRect(),
            view->RowsRect(ScreenRow(2), ScreenRow(2)));
}

TEST_F(EditViewTest, ClickPlacesTheCaretAndTheStatusNumbers) {
  QTest::mouseClick(view.get(), Qt::LeftButton, {}, CellCentre(2, 4));
  const FileRec& file = window->File;
  EXPECT_EQ(file.CursorRow, 2);
  EXPECT_EQ(file.CursorCol, 4);
  EXPECT_EQ(file.CurLine, Line(2));
  // Column 4 has three cells before it, and row 2 has one row above it.
  EXPECT_EQ(view->CaretPart()->geometry().topLeft(),
            QPoint(file.TextLeft + 3 * file.CharWidth, file.LineHeight));
  EXPECT_TRUE(view->CaretPart()->isVisible());
  EXPECT_EQ(view->StatusBarPart()->LineNumber()->text(), "2");
  EXPECT_EQ(view->StatusBarPart()->ColumnNumber()->text(), "4");
}

TEST_F(EditViewTest, ClickBelowTheLastLineDoesNothing) {
  // Row 5 lies inside the view but below the three lines, so the cursor stays where it was.
  QTest::mouseClick(view.get(), Qt::LeftButton, {}, CellCentre(5, 2));
  EXPECT_EQ(window->File.CursorRow, 1);
  EXPECT_EQ(window->File.CurLine, Line(1));
}

TEST_F(EditViewTest, CrossHairReplacesTheCaret) {
  SetCrossHair(*window, true);
  QTest::mouseClick(view.get(), Qt::LeftButton, {}, CellCentre(3, 2));
  const FileRec& file = window->File;
  EXPECT_FALSE(view->CaretPart()->isVisible());
  ASSERT_TRUE(view->CrossVerticalPart()->isVisible());
  // The vertical hair stands at the left edge of column 2, one cell in; the horizontal one runs
  // along the bottom of row 3.
  EXPECT_EQ(view->CrossVerticalPart()->x(), file.TextLeft + file.CharWidth);
  EXPECT_EQ(view->CrossHorizontalPart()->y(), 3 * file.LineHeight);
}

TEST_F(EditViewTest, FoundTextLabelShowsItsTextAsTyped) {
  // Pairs of ampersands must survive: quote span and find both lay text with "&&" in it.
  for (const char* text : {"cat", "a && b", "&", "x&y&&z"}) {
    const int chars = static_cast<int>(std::strlen(text));
    LayFoundText(*window, 10, chars, text);
    ASSERT_TRUE(view->FoundTextPart()->isVisible()) << text;
    EXPECT_EQ(view->FoundTextPart()->text().toStdString(), text);
    // One cell for each typed character plus 2 pixels: "x&y&&z" has six, with every ampersand
    // counted.
    EXPECT_EQ(view->FoundTextPart()->width(), chars * window->File.CharWidth + 2);
  }
  HideFoundText(*window);
  EXPECT_FALSE(view->FoundTextPart()->isVisible());
}

TEST_F(EditViewTest, ScrollBarsShowTheCursorPosition) {
  QTest::mouseClick(view.get(), Qt::LeftButton, {}, CellCentre(3, 5));
  // The bars count as the cursor does, from 1: the vertical value is the line and the horizontal
  // one the column.
  EXPECT_EQ(view->VerticalBar()->value(), 3);
  EXPECT_EQ(view->StatusBarPart()->HorizontalBar()->value(), 5);
}

TEST_F(EditViewTest, DraggingTheVerticalThumbToLineOneShowsTheFirstLineOnRowOne) {
  window->File.TopLine = Line(3);
  SetCursorLine(window->File, Line(3), 3);
  BuildRows(*window);
  QTest::mouseClick(view.get(), Qt::LeftButton, {}, CellCentre(1, 2));
  ASSERT_EQ(view->VerticalBar()->value(), 3);
  // Together these two calls act as a drag of the thumb does: the slider takes a new position,
  // then the SliderMove action is raised.
  view->VerticalBar()->setSliderPosition(1);
  view->VerticalBar()->triggerAction(QAbstractSlider::SliderMove);
  EXPECT_EQ(window->File.TopLine, Line(1));
  EXPECT_EQ(window->File.CursorRow, 1);
  EXPECT_EQ(view->StatusBarPart()->LineNumber()->text(), "1");
  const QImage image = view->Snapshot();
  const Rgb text = ForegroundRgb(window->File.TextAttr);
  EXPECT_EQ(image.pixelColor(CellCentre(1, 2)), QColor(text.R, text.G, text.B)); // line 1's block
}

TEST_F(EditViewTest, TypedKeysReachTheLineAndTheStatusBar) {
  QTest::mouseClick(view.get(), Qt::LeftButton, {}, CellCentre(2, 1));
  QTest::keyClicks(view.get(), "ab");
  EXPECT_EQ(TextOf(Line(2)), "absecond line");
  // Two characters typed from column 1 leave the cursor in column 3.
  EXPECT_EQ(view->StatusBarPart()->ColumnNumber()->text(), "3");
  const QImage image = view->Snapshot();
  EXPECT_EQ(
      image.pixelColor(window->File.TextLeft - kDotColumnOffset + 5, window->File.LineHeight + 5),
      QColor(0xFF, 0, 0)); // the edited line's red dot
}

TEST_F(EditViewTest, TypedKeyRepaintsItsRowAndTheChangedPanelsOnly) {
  QTest::mouseClick(view.get(), Qt::LeftButton, {}, CellCentre(2, 1));
  QApplication::processEvents();
  // The first edit turns the save panel to "Unsaved"; the key after it changes the column only.
  QTest::keyClick(view.get(), Qt::Key_A);
  // Everything the first key caused must be painted before the spy starts, or it would be blamed
  // on the second key.
  QApplication::processEvents();
  StatusBarWidget* status = view->StatusBarPart();
  const QString lineNumber = status->LineNumber()->text();
  PaintedWidgets spy;
  QTest::keyClick(view.get(), Qt::Key_B);
  QApplication::processEvents();
  ASSERT_EQ(status->ColumnNumber()->text(), "3");
  ASSERT_EQ(status->LineNumber()->text(), lineNumber);
  // The view paints its row (and the caret's old and new places, which lie on it).
  EXPECT_EQ(spy.Region(view.get()).boundingRect() | view->RowsRect(ScreenRow(2), ScreenRow(2)),
            view->RowsRect(ScreenRow(2), ScreenRow(2)));
  // The column panel has to paint, since its number went from 2 to 3.
  EXPECT_TRUE(spy.Has(status->ColumnNumber()));
  // Column 2 to 3 leaves the horizontal thumb where it was; nothing else changed.
  for (const auto& [widget, region] : spy.Painted())
    EXPECT_TRUE(widget == view.get() || widget == status->ColumnNumber() ||
                widget == view->CaretPart())
        << widget->metaObject()->className() << " " << widget->objectName().toStdString()
        << " painted " << region.boundingRect().x() << "," << region.boundingRect().y() << " "
        << region.boundingRect().width() << "x" << region.boundingRect().height();
}

TEST_F(EditViewTest, MovedThumbRepaintsTheScrollBarOnItsOwn) {
  view->resize(800, 200); // a bar wide enough to show its thumb
  QApplication::processEvents();
  QTest::mouseClick(view.get(), Qt::LeftButton, {}, CellCentre(2, 1));
  QApplication::processEvents();
  QScrollBar* bar = view->StatusBarPart()->HorizontalBar();
  PaintedWidgets spy;
  // From column 1, 120 characters bring the cursor to about column 121, far enough to move the
  // thumb visibly.
  QTest::keyClicks(view.get(), QString(120, 'x'));
  QApplication::processEvents();
  ASSERT_GT(bar->value(), 100);
  EXPECT_TRUE(spy.Has(bar));
  // The bar lays its own background: the status bar beneath it does not paint.
  EXPECT_FALSE(spy.Has(view->StatusBarPart()));
  // It looks as a plain scroll bar of the same size, place and value beside it.
  QScrollBar plain(Qt::Horizontal, bar->parentWidget());
  // The copy needs the same range as well as the same value, since the two together decide the
  // thumb's size and place.
  plain.setRange(bar->minimum(), bar->maximum());
  plain.setValue(bar->value());
  plain.setGeometry(0, bar->y(), bar->width(), bar->height());
  plain.show();
  QApplication::processEvents();
  const auto picture = [](QWidget& widget) {
    // Both pictures get one pixel format, so a comparison sees only colours.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage moved = picture(*bar);
  EXPECT_EQ(moved, picture(plain));
  plain.setValue(1);
  // With the value at 1 the pictures must differ, which proves that the comparison above does
  // notice where the thumb is.
  EXPECT_NE(moved, picture(plain));
}

} // namespace
