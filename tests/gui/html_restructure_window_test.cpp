// Restructuring an HTML page from the toolbar button of the windowed editor, and unstructuring
// it again from the menu.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/edit_window.h"
#include "mainwin/main_menu.h"
#include "mainwin/session_start.h"
#include "qt/main_frame.h"
#include "qt/status_bar_widget.h"
#include "structure/html_split_pass.h"
#include "support/captured_dialogs.h"
#include "support/file_text.h"
#include "support/scratch_folder.h"

namespace {

using Lines = std::vector<std::string>;

// Follows a single page there and back: a toolbar click asks two questions and rewrites the lines
// as an indented tree, and a menu code then takes the tree marks off again. Page and TreePanel
// read the active file and the status bar afresh on each call, so they show the state after the
// latest frame->Sync().
class HtmlRestructureWindowTest : public testing::Test {
protected:
  void SetUp() override {
    // The page is an HTML file by its language definition, and coloured from the reference file.
    for (const char* name : {"htm.slf", "htm.srf", "Colours.shc", "htmchars.ssc"})
      std::filesystem::copy_file(std::filesystem::path(QV_DATA_DIR) / name, scratch.Path / name);
    StartSession((scratch.Path / "quorvane").string());
    frame = std::make_unique<MainFrame>();
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  }
  void TearDown() override {
    // The frame goes first, while the session it was built on still exists.
    frame.reset();
    EndSession();
  }
  Lines Page() const { return TextsOf(Session.ActiveEdit->File); }
  QString TreePanel() const { return frame->findChild<StatusBarWidget*>()->TreePanel()->text(); }

  ScratchFolder scratch;
  CapturedDialogs dialogs;
  std::unique_ptr<MainFrame> frame;
};

TEST_F(HtmlRestructureWindowTest, ButtonRestructuresThePageAndTheMenuUnstructuresIt) {
  ASSERT_TRUE(frame->OpenFile(scratch.Write("page.htm", "<table><tr><td>x</td></tr></table>\r\n")));
  frame->Sync();
  auto* button = frame->findChild<QWidget*>("spdHIRestruct");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible());

  // Answers are used in the order they are queued, so the indentation comes before the choice of
  // one tag per line.
  dialogs.Answer("text:2");
  dialogs.Answer("yes");
  QTest::mouseClick(button, Qt::LeftButton);
  frame->Sync();
  EXPECT_EQ(dialogs.TakeOutput(), "question: Enter Tag nesting indentation (1 to 10) -> text:2\n"
                                  "question: YES for one tag per line, NO for multiple tags per "
                                  "line where possible, or CANCEL -> yes\n");
  Lines page = Page();
  // Seven lines of page plus the header line put in front of them. The comparisons start at
  // begin() + 1 because only the header's prefix is checked.
  ASSERT_EQ(page.size(), 8u);
  EXPECT_TRUE(page[0].starts_with(kRestructureHeaderPrefix)) << page[0];
  // With an indentation of 2, each open level adds two columns: "x" sits inside three tags and
  // carries "\xb3 " three times. A closing tag has "\xc0\xc4" in place of its innermost pair, so
  // it lines up with the content it ends.
  EXPECT_EQ(Lines(page.begin() + 1, page.end()),
            (Lines{"<table>", "\xb3 <tr>", "\xb3 \xb3 <td>", "\xb3 \xb3 \xb3 x",
                   "\xb3 \xb3 \xc0\xc4</td>", "\xb3 \xc0\xc4</tr>", "\xc0\xc4</table>"}));
  EXPECT_EQ(TreePanel(), "Treed 4");

  RunMenuCode("HX");
  frame->Sync();
  page = Page();
  // Only the tree marks disappear; the tags stay on separate lines and are not joined back into
  // the single line the file began with.
  EXPECT_EQ(Lines(page.begin() + 1, page.end()),
            (Lines{"<table>", "<tr>", "<td>", "x", "</td>", "</tr>", "</table>"}));
  EXPECT_EQ(TreePanel(), "  UnTreed ");
  // TakeOutput also empties the record, so an empty result means nothing was asked since the
  // restructuring.
  EXPECT_EQ(dialogs.TakeOutput(), "");
}

} // namespace
