// The README's picture of the editor: a Pascal file opened, treed with F4 and folded with Alt+T
// through the real window. With QV_README_PICTURE set to a file name the window is saved there as
// a PNG (docs/using-the-editor.png is made this way).
#include <gtest/gtest.h>

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/line_store.h"
#include "core/session_options.h"
#include "editor/edit_window.h"
#include "mainwin/session_start.h"
#include "qt/main_frame.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

constexpr const char* kProgram = "program Shapes;\r\n"
                                 "procedure Draw(n: Integer);\r\n"
                                 "begin\r\n"
                                 "    if n > 0 then\r\n"
                                 "    begin\r\n"
                                 "        Line(n);\r\n"
                                 "        Draw(n - 1);\r\n"
                                 "    end;\r\n"
                                 "end;\r\n"
                                 "procedure Frame;\r\n"
                                 "begin\r\n"
                                 "    Draw(3);\r\n"
                                 "    Line(0);\r\n"
                                 "end;\r\n"
                                 "begin\r\n"
                                 "    Frame;\r\n"
                                 "end.\r\n";

TEST(ReadmePicture, APascalFileTreedByF4AndFoldedByAltT) {
  ScratchFolder scratch;
  CapturedDialogs dialogs;
  for (const char* name : {"def.slf", "def.sct", "pas.slf", "pas.sct"})
    std::filesystem::copy_file(std::filesystem::path(QV_DATA_DIR) / name, scratch.Path / name);
  StartSession((scratch.Path / "quorvane").string());
  auto frame = std::make_unique<MainFrame>();
  frame->resize(760, 420);
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  ASSERT_TRUE(frame->OpenFile(scratch.Write("shapes.pas", kProgram)));
  QWidget* view = frame->Area()->activeSubWindow()->widget();
  view->setFocus();

  QTest::keyClick(view, Qt::Key_F4);
  frame->Sync();
  const FileRec& file = Session.ActiveEdit->File;
  EXPECT_NE(file.Treed, 0);
  // The statements of the first procedure hang on the tree drawn into its indentation.
  const LineRec* line = FirstLine(file);
  for (int n = 1; n < 6 && line; ++n)
    line = line->Next;
  ASSERT_TRUE(line);
  EXPECT_EQ(TextOf(line).substr(4, 4), "\xC3\xC4\xC4\xC4");
  QTest::keyClick(view, Qt::Key_T, Qt::AltModifier);
  frame->Sync();
  EXPECT_NE(file.TrimLevel, 0);
  QApplication::processEvents();

  if (const char* picture = std::getenv("QV_README_PICTURE")) {
    EXPECT_TRUE(frame->grab().toImage().save(QString::fromLocal8Bit(picture), "PNG"));
  }
  frame.reset();
  EndSession();
}

} // namespace
