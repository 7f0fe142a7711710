// An HTML page in the windowed editor: its tags and comments painted in the scheme's colours, a
// click and tag span blocking the element, and the quick reference copying the tag's template.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <filesystem>

#include "core/palette.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "gui/shown_window.h"
#include "mainwin/html_colours.h"
#include "mainwin/main_menu.h"
#include "mainwin/main_window_state.h"
#include "mainwin/quick_reference.h"
#include "mainwin/session_start.h"
#include "mainwin/tag_span_command.h"
#include "platform/clipboard.h"
#include "qt/edit_view.h"
#include "qt/form_widget.h"
#include "qt/main_frame.h"
#include "qt/qt_clipboard.h"
#include "structure/html_scheme.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

class HtmlPageWindow : public testing::Test {
protected:
  void SetUp() override {
    for (const char* name : {"def.slf", "def.sct", "htm.slf", "htm.sct", "htm.srf"})
      std::filesystem::copy_file(std::filesystem::path(QV_DATA_DIR) / name, scratch.Path / name);
    StartSession((scratch.Path / "quorvane").string());
    InstallClipboard(&clipboard);
  }
  void TearDown() override {
    InstallClipboard(nullptr);
    EndSession();
  }

  // The colour painted at the centre of a text cell (row and column from 1).
  QColor CellColour(EditView& view, int row, int col) {
    const FileRec& file = view.Window().File;
    const QImage picture = view.grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const QPoint centre(file.TextLeft + (col - 1) * file.CharWidth + file.CharWidth / 2,
                        (row - 1) * file.LineHeight + file.LineHeight / 2);
    return picture.pixelColor(centre * ratio);
  }
  static QColor PaletteColour(uint8_t index) {
    return QColor(kPalette[index].R, kPalette[index].G, kPalette[index].B);
  }

  ScratchFolder scratch;
  CapturedDialogs dialogs;
  QtClipboard clipboard;
};

TEST_F(HtmlPageWindow, ColoursTagsSpansAnElementAndCopiesItsTemplate) {
  // Full blocks inside a quoted value take the tag's colour and fill their cells, so the cell's
  // centre shows the colour itself rather than a glyph's edge.
  const std::string page =
      scratch.Write("page.html", "<html><body>\r\n"
                                 "<p class=\"\xDB\xDB\xDB\">Some <b>bold</b> text</p>\r\n"
                                 "<!-- \xDB\xDB\xDB -->\r\n"
                                 "</body></html>\r\n");
  MainWindow.CommandLineFiles = {page};
  auto* frame = new MainFrame;
  ASSERT_TRUE(ShowWindow(*frame));
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->Area()->subWindowList().size() == 1; }, 5000));
  QWidget* child = frame->Area()->activeSubWindow()->widget();
  auto* view = qobject_cast<EditView*>(child) ? qobject_cast<EditView*>(child)
                                              : child->findChild<EditView*>();
  ASSERT_NE(view, nullptr);
  QApplication::processEvents();

  const HtmlScheme& scheme = LoadedHtmlScheme();
  ASSERT_EQ(scheme.Number, 1) << dialogs.Output();
  const uint8_t paragraph = TagColour(scheme, "p");
  const uint8_t comment = TagColour(scheme, "!");
  ASSERT_NE(paragraph, comment);
  EXPECT_EQ(CellColour(*view, 2, 11), PaletteColour(paragraph));
  EXPECT_EQ(CellColour(*view, 3, 6), PaletteColour(comment));
  // Plain text between the tags keeps the page's text colour.
  EXPECT_EQ(view->Window().File.TextAttr, scheme.TextAttr);

  // A click on the tag's name and tag span block the <b> element.
  const FileRec& file = view->Window().File;
  QTest::mouseClick(view, Qt::LeftButton, {},
                    QPoint(file.TextLeft + 21 * file.CharWidth + 2, file.LineHeight + 2));
  EXPECT_EQ(file.CursorCol, 22);
  RunMenuCode("HS");
  EXPECT_EQ(LastSpannedTag(), "b");
  EXPECT_FALSE(Session.BlockHidden);
  EXPECT_EQ(Session.BlockBeginCol, 21);
  EXPECT_EQ(Session.BlockEndCol, 32);

  // The quick reference opens on the tag at the cursor; Copy & close puts its template on the
  // clipboard and closes the window.
  RunMenuCode("HT");
  auto* reference = frame->findChild<FormWidget*>("TfrmHTML");
  ASSERT_NE(reference, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return reference->isVisible(); }, 2000));
  QTest::mouseClick(reference->Part("cmdTagCopy"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(reference->isVisible());
  const QString copied = QApplication::clipboard()->text();
  EXPECT_TRUE(copied.startsWith("<b>")) << copied.toStdString();
  EXPECT_TRUE(copied.contains("</b>")) << copied.toStdString();

  dialogs.Answer("no");
  EXPECT_TRUE(frame->close());
  delete frame;
}

} // namespace
