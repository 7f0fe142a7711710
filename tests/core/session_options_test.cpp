// Session defaults: the folders taken from the program's path and the start-up values.
#include "core/session_options.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Checks how InitSessionDefaults fills the global Session from a program path. The tests call it
// and then read Session, which outlives them, so a test that depends on old values has to set them
// itself. Where the path has no absolute folder, the result is compared with the working folder
// from this helper, which ends in '/'.
std::string CurrentFolder() {
  std::string folder = std::filesystem::current_path().string();
  // The root folder is already "/", so adding a slash without looking would give "//".
  if (folder.back() != '/') folder += '/';
  return folder;
}

TEST(SessionDefaults, FoldersFromAnAbsolutePath) {
  InitSessionDefaults("/opt/Quorvane/bin/quorvane");
  EXPECT_EQ(Session.ProgramFolder, "/opt/Quorvane/bin/"); // case kept
  EXPECT_EQ(Session.LastFolder, "/opt/Quorvane/bin/");
}

TEST(SessionDefaults, PathWithoutFolderGivesTheCurrentFolder) {
  InitSessionDefaults("quorvane");
  EXPECT_EQ(Session.ProgramFolder, CurrentFolder());
  EXPECT_EQ(Session.LastFolder, CurrentFolder());
}

TEST(SessionDefaults, RelativePathIsMadeAbsolute) {
  // The "." and ".." steps have to be gone: build/../build shrinks to one build/, and the file
  // name is cut off.
  InitSessionDefaults("./build/../build/quorvane");
  EXPECT_EQ(Session.ProgramFolder, CurrentFolder() + "build/");
}

TEST(SessionDefaults, StartValues) {
  // Wrong values go in first, so the 4 and 0 expected below prove that the call resets them.
  Session.TabWidth = 9;
  Session.DeletedCount = 4;
  InitSessionDefaults("/p/quorvane");
  EXPECT_EQ(Session.TabWidth, 4);
  EXPECT_EQ(Session.Blanks, std::string(255, ' '));
  EXPECT_EQ(Session.TabLine, Session.Blanks);
  EXPECT_EQ(Session.DeletedLinesMax, 30);
  EXPECT_EQ(Session.DeletedCount, 0);
  EXPECT_EQ(Session.DeletedNewest, nullptr);
  EXPECT_EQ(Session.OpenBrackets, "([{");
  EXPECT_EQ(Session.CloseBrackets, ")]}");
  EXPECT_EQ(Session.TreeCommentPrefix, ";");
  EXPECT_EQ(Session.NameStartChar, '!');
  EXPECT_EQ(Session.NamePartChar, '.');
  EXPECT_EQ(Session.NameExtraChar, '^');
  EXPECT_EQ(Session.DoubledChar, '\\');
  EXPECT_EQ(Session.ChartWidthDefault, 640);
  EXPECT_EQ(Session.RecoveryLimit, 5000);
  EXPECT_EQ(Session.SaveTimeMinutes, 0);
  EXPECT_EQ(Session.LastMessageIndex, -1);
  EXPECT_EQ(Session.KeyCode1, " ");
  EXPECT_EQ(Session.MarkersSet, 0);
  for (const MarkerEntry& m : Session.MarkerTable)
    EXPECT_EQ(m.Line, nullptr);
  EXPECT_TRUE(Session.BlockHidden);
  EXPECT_FALSE(Session.ExactAlloc);
  EXPECT_TRUE(Session.LongLineReport.empty());
  EXPECT_EQ(Session.LineEnd, "\r\n");
  EXPECT_GT(Session.SessionStart, 0);
  EXPECT_EQ(Session.SessionDate.size(), 10u); // dd/mm/yyyy
  EXPECT_EQ(Session.SessionDate[2], '/');
}

} // namespace
