// Text files: reading (line ends, tabs, wrapping, treed detection, limits), backups and writing.
#include "core/text_file.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/file_replace.h"
#include "core/undo_store.h"
#include "core_test_util.h"
#include "platform/headless_dialogs.h"

namespace fs = std::filesystem;

namespace {

// Exercises loading, inserting, backing up and writing with real files in a temporary folder. A
// test usually passes bytes to Load, which saves them with Spit and reads them into File, then
// compares the lines with TextsOf, or calls WriteFile and reads the result back with Slurp.
// Messages and questions go through the installed dialogs into Printed, where Out() finds them; an
// answer has to be queued before the call that asks. The four flags of WriteFile are, in order,
// index, backup, line numbers and HTML.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void Spit(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// Printed is declared before Boxes because Boxes is built on it and has to be destroyed first.
class TextFile : public CoreTest {
protected:
  void SetUp() override {
    CoreTest::SetUp();
    // Process number and test name keep test programs running side by side out of each other's
    // folders.
    Dir = fs::temp_directory_path() /
          ("qv-text-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Dir);
    fs::create_directories(Dir);
    InstallDialogs(&Boxes);
  }
  void TearDown() override {
    // Boxes is destroyed with the fixture after this, so it is uninstalled while it still exists.
    InstallDialogs(nullptr);
    fs::remove_all(Dir);
    CoreTest::TearDown();
  }
  // Loads bytes saved as name into File; false when ReadFile refused.
  bool Load(const std::string& name, const std::string& bytes) {
    const fs::path path = Dir / name;
    Spit(path, bytes);
    InitFileRec(File);
    File.FileName = path.string();
    return ReadFile(File, path.string());
  }
  std::string Out() { return Printed.str(); }

  fs::path Dir;
  std::ostringstream Printed;
  HeadlessDialogs Boxes{Printed};
};

using Texts = std::vector<std::string>;

TEST_F(TextFile, LineEnds) {
  // A last line without a line end still counts, while a final line end, as in b.txt, adds no
  // empty line.
  ASSERT_TRUE(Load("a.txt", "one\ntwo\nthree"));
  EXPECT_EQ(TextsOf(File), (Texts{"one", "two", "three"}));
  EXPECT_EQ(File.LineCount, 3);
  ASSERT_TRUE(Load("b.txt", "one\r\ntwo\r\n"));
  EXPECT_EQ(TextsOf(File), (Texts{"one", "two"}));
  ASSERT_TRUE(Load("c.txt", "one\rtwo\r\n\r\nfour\n"));
  EXPECT_EQ(TextsOf(File), (Texts{"one", "two", "", "four"}));
  EXPECT_EQ(File.Modified, 0);
  EXPECT_EQ(File.CurLine, File.TopLine);
  EXPECT_EQ(File.CurLineNo, 1);
  EXPECT_EQ(File.TopLine->Prev, nullptr);
}

TEST_F(TextFile, EmptyFileIsOneEmptyLine) {
  ASSERT_TRUE(Load("empty.txt", ""));
  EXPECT_EQ(TextsOf(File), (Texts{""}));
  EXPECT_EQ(File.LineCount, 1);
}

TEST_F(TextFile, CtrlZEndsInput) {
  // The literal is split because \x1A followed by d would be read as one longer hex escape. The
  // text before the Ctrl+Z stays, even within its line.
  ASSERT_TRUE(Load("z.txt", "kept\r\nalso\x1A"
                            "dropped\r\nmore\r\n"));
  EXPECT_EQ(TextsOf(File), (Texts{"kept", "also"}));
}

TEST_F(TextFile, TabsExpandAndTrailingSpacesGo) {
  Session.TabWidth = 4;
  // Tabs run to the next stop and have no fixed width: after ab in columns 1 and 2 the tab fills
  // columns 3 and 4, so c lands in column 5. A line of blanks alone shrinks to length 0.
  ASSERT_TRUE(Load("t.txt", "\tx\r\nab\tc\r\n   \t \r\nend   \r\n"));
  EXPECT_EQ(TextsOf(File), (Texts{"    x", "ab  c", "", "end"}));
  EXPECT_EQ(Length(LineAt(File, 3)), 0);
}

TEST_F(TextFile, LoadedLinesAreExactWithOneSpare) {
  ASSERT_TRUE(Load("e.txt", "first\r\nabcdefghij\r\n\r\n"));
  EXPECT_EQ(LineAt(File, 2)->Capacity, 11);
  EXPECT_EQ(LineAt(File, 3)->Capacity, 1);
  // The flag is session-wide, so a load has to leave it off for whatever runs next; a refused load
  // is held to the same further down.
  EXPECT_FALSE(Session.ExactAlloc);
  for (LineRec* line = FirstLine(File); line; line = line->Next)
    ExpectWellFormed(line);
}

TEST_F(TextFile, LongLineInTextFileWrapsAt255) {
  ASSERT_TRUE(Load("long.txt", std::string(600, 'x') + "\r\n"));
  ASSERT_EQ(File.LineCount, 3);
  EXPECT_EQ(Length(LineAt(File, 1)), 255);
  EXPECT_EQ(Length(LineAt(File, 2)), 255);
  EXPECT_EQ(Length(LineAt(File, 3)), 90);
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(LineAt(File, i)->ChangeState, 2);
  // First and last line number after wrapping, then the length before the cut: 600 = 255 + 255 +
  // 90.
  EXPECT_EQ(Session.LongLineReport, " 1..3(600)");
}

TEST_F(TextFile, LongLineReportCountsLinesAfterWrapping) {
  std::string bytes;
  for (int i = 1; i <= 29; ++i) {
    if (i == 12)
      bytes += std::string(600, 'a') + "\r\n";
    else
      bytes += "line\r\n";
  }
  bytes += std::string(300, 'b') + "\r\n";
  ASSERT_TRUE(Load("report.txt", bytes));
  EXPECT_EQ(Session.LongLineReport, " 12..14(600), 32..33(300)");
  EXPECT_EQ(File.LineCount, 33);
}

TEST_F(TextFile, HtmlWrapBreaksBeforeASpace) {
  std::string line(300, 'x');
  line[199] = ' ';
  ASSERT_TRUE(Load("page.html", line + "\r\n"));
  ASSERT_EQ(File.LineCount, 2);
  // The space is character 200, so 199 characters stay and the space itself opens the next line.
  EXPECT_EQ(Length(LineAt(File, 1)), 199);
  EXPECT_EQ(TextOf(LineAt(File, 2)), line.substr(199));
}

TEST_F(TextFile, HtmlWrapWithoutBreakCutsAt255) {
  // The only space is the first character; a break before it would leave an empty first line, so
  // the cut falls at 255 and 145 remain.
  std::string line = " " + std::string(399, 'y');
  ASSERT_TRUE(Load("page.htm", line + "\r\n"));
  ASSERT_EQ(File.LineCount, 2);
  EXPECT_EQ(Length(LineAt(File, 1)), 255);
  EXPECT_EQ(Length(LineAt(File, 2)), 145);
}

TEST_F(TextFile, HtmlWrapSkipsBreaksInsideQuotes) {
  // A break at 100; the quoted value from 150 to 280 holds spaces that must not be taken.
  std::string line(320, 'q');
  line[99] = '>';
  line[149] = '"';
  line[199] = ' ';
  line[279] = '"';
  // The upper-case extension counts as HTML as well. The space in column 200 would be the later
  // break, but it stands between the quotes, so the '>' in column 100 is taken and starts the
  // second line.
  ASSERT_TRUE(Load("q.HTML", line + "\r\n"));
  EXPECT_EQ(Length(LineAt(File, 1)), 99);
  EXPECT_EQ(TextOf(LineAt(File, 2)), line.substr(99));
}

TEST_F(TextFile, NonHtmlExtensionsWrapFixed) {
  std::string line(300, 'x');
  line[199] = ' ';
  ASSERT_TRUE(Load("page.hta", line + "\r\n"));
  EXPECT_EQ(Length(LineAt(File, 1)), 255);
}

TEST_F(TextFile, TreedDetection) {
  ASSERT_TRUE(Load("plain.txt", "a\r\n  b\r\n"));
  EXPECT_EQ(File.Treed, 0);
  ASSERT_TRUE(Load("treed.txt", "begin\r\n\xB3  x\r\n"));
  EXPECT_EQ(File.Treed, 255);
  InitFileRec(File);
  File.RightMapColumn = 0;
  ASSERT_TRUE(Load("map.txt", "abcdefghij\xBF\r\nabcde\xBF\r\n"));
  EXPECT_EQ(File.Treed, 255);
  // The \xBF stands in column 11 of the first line and column 6 of the second; the second less 2
  // gives the expected 4.
  EXPECT_EQ(File.RightMapColumn, 6 - 2);
}

// Shapes that the loader's shortcuts (lines without high bytes skip the tree look-up; ASCII goes
// eight bytes at a time) must read exactly as byte for byte reading does.
TEST_F(TextFile, LineShapesAndTreedLook) {
  Session.TabWidth = 4;
  const std::string w255 = std::string(127, 'w') + ' ' + std::string(127, 'w');
  // Each pair of bytes is one accented e, held as the single byte 0x82 after loading, so 510 bytes
  // make 255 characters and still fit on one line.
  std::string e255;
  for (int i = 0; i < 255; ++i)
    e255 += "\xC3\xA9";
  struct Case {
    const char* What;
    std::string Bytes;
    Texts Lines;
    uint8_t Treed;
  };
  // In these cases a tree character counts when it is the first non-blank of its line; after ab,
  // or after another high byte as in the \x82 \xB3 line, it leaves Treed at 0. Earlier lines with
  // other high bytes do not end the look, so the third line of that case still decides.
  const Case cases[] = {
      {"CR LF, lone CR, LF, no end", "a\r\nb\rc\nd", {"a", "b", "c", "d"}, 0},
      {"CR LF split by a lone CR", "a\r\r\nb\r\n", {"a", "", "b"}, 0},
      {"tab before a tree character", "x\r\n\t\xB3y\r\n", {"x", "    \xB3y"}, kTreedYes},
      {"other high bytes first",
       "  \x82x\r\n\xB0\r\n    \xC0\xC4y\r\n",
       {"  \x82x", "\xB0", "    \xC0\xC4y"},
       kTreedYes},
      {"high byte after the text", "  ab\xC3\r\n", {"  ab\xC3"}, 0},
      {"only blanks and a high byte later", "        \r\n \x82 \xB3\r\n", {"", " \x82 \xB3"}, 0},
      {"UTF-8 tree drawing", "a\n  \xE2\x94\x82 b\n", {"a", "  \xB3 b"}, kTreedYes},
      {"NUL bytes",
       std::string("a\0b\r\n\0\r\n", 8),
       {std::string("a\0b", 3), std::string(1, '\0')},
       0},
      {"255 characters", w255 + "  \r\nz", {w255, "z"}, 0},
      {"256 characters wrap", w255 + "v\r\n", {w255, "v"}, 0},
      {"255 characters of UTF-8, 510 bytes", e255, {std::string(255, '\x82')}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ASSERT_TRUE(Load("shape.txt", c.Bytes));
    EXPECT_EQ(TextsOf(File), c.Lines);
    EXPECT_EQ(File.Treed, c.Treed);
  }
}

TEST_F(TextFile, BytesLoadAndSaveUnchanged) {
  // Left out are the bytes that reading treats specially: line ends, the Ctrl+Z that ends input,
  // tabs and blanks. The other 251 go into lines of 120 and 131, both below the wrap at 255.
  std::string bytes;
  for (int c = 0; c < 256; ++c)
    if (c != '\r' && c != '\n' && c != 26 && c != '\t' && c != ' ')
      bytes.push_back(static_cast<char>(c));
  bytes = bytes.substr(0, 120) + "\r\n" + bytes.substr(120) + "\r\n";
  ASSERT_TRUE(Load("bytes.txt", bytes));
  EXPECT_EQ(TextOf(LineAt(File, 1))[0], '\0');
  const fs::path out = Dir / "bytes-out.txt";
  ASSERT_TRUE(WriteFile(File, out.string(), false, false, false, false));
  EXPECT_EQ(Slurp(out), bytes);
}

TEST_F(TextFile, TooManyLinesIsRefusedAndNothingLoads) {
  std::string bytes;
  bytes.reserve(65536 * 3);
  for (int i = 0; i < 65536; ++i)
    bytes += "x\r\n";
  EXPECT_FALSE(Load("big.txt", bytes));
  EXPECT_NE(Out().find("more than 65,535 lines"), std::string::npos);
  EXPECT_EQ(TextsOf(File), (Texts{" "})); // still the record of InitFileRec
  EXPECT_FALSE(Session.ExactAlloc);
  // 65,535 lines are fine.
  bytes.resize(bytes.size() - 3);
  EXPECT_TRUE(Load("fits.txt", bytes));
  EXPECT_EQ(File.LineCount, 65535);
}

TEST_F(TextFile, WrappingPastTheLimitIsRefused) {
  std::string bytes;
  // The source has just 65,535 lines, which would pass, but the last one needs three, making
  // 65,537. The check therefore has to count wrapped lines, and a refused load leaves no report of
  // the wrap.
  for (int i = 0; i < 65534; ++i)
    bytes += "x\r\n";
  bytes += std::string(600, 'w');
  EXPECT_FALSE(Load("wrapbig.txt", bytes));
  EXPECT_TRUE(Session.LongLineReport.empty());
}

TEST_F(TextFile, LineTooLongForTheFileIsRefused) {
  // One line of 65,535 x 255 + 1 characters would wrap into 65,536 lines.
  EXPECT_FALSE(Load("huge.txt", std::string(65535 * 255 + 1, 'h')));
  EXPECT_NE(Out().find("more than 65,535 lines"), std::string::npos);
  EXPECT_TRUE(Load("after.txt", "fine\r\n"));
  EXPECT_EQ(TextsOf(File), (Texts{"fine"}));
}

TEST_F(TextFile, CanOpenForReading) {
  EXPECT_FALSE(CanOpenForReading(""));
  EXPECT_FALSE(CanOpenForReading((Dir / "missing.txt").string()));
  // An empty name and a missing file are turned down silently; a folder gets a message.
  EXPECT_EQ(Out(), "");
  EXPECT_FALSE(CanOpenForReading(Dir.string()));
  EXPECT_NE(Out().find("is a folder, not a file"), std::string::npos);
  Spit(Dir / "ok.txt", "x");
  EXPECT_TRUE(CanOpenForReading((Dir / "ok.txt").string()));
}

TEST_F(TextFile, UnreadableFileGivesErrorAccessing) {
  const fs::path path = Dir / "secret.txt";
  Spit(path, "hidden\r\n");
  ::chmod(path.c_str(), 0);
  // Mode 0 keeps out an ordinary user, but not root.
  if (::geteuid() != 0) {
    EXPECT_FALSE(CanOpenForReading(path.string()));
    EXPECT_NE(Out().find("Error accessing " + path.string() +
                         "\r\nCheck whether the file is locked by another application."),
              std::string::npos);
    return;
  }
  // Root reads everything: ask as an ordinary user in a child process.
  ::chmod(Dir.c_str(), 0755);
  // The folder is open to others by now, so the child is stopped by the file's own mode and not on
  // the way to it.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first: once the user id is dropped, the right to change the group is gone.
    // Exit code 3 marks a failed switch.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(3);
    std::ostringstream printed;
    HeadlessDialogs boxes(printed);
    InstallDialogs(&boxes);
    const bool opened = CanOpenForReading(path.string());
    FileRec file;
    InitFileRec(file);
    const bool read = ReadFile(file, path.string());
    const bool warned = printed.str().find("Error accessing " + path.string()) != std::string::npos;
    // _exit skips the test program's exit handlers in the child. The exit code carries the result
    // to the parent, 0 if all four checks held.
    _exit(!opened && !read && warned && TextOf(file.TopLine) == " " ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(TextFile, InsertMakesTheBlock) {
  FillFile(File, {"top", "cursor", "bottom"});
  SetCursorLine(File, LineAt(File, 2), 2);
  File.CursorRow = 2;
  File.CursorCol = 4;
  Session.BlockRect = false;
  Spit(Dir / "ins.txt", "new one\r\nnew two\r\n");
  // The text goes in below the cursor line, while the cursor's line and column stay. The 7 of {7,
  // 3} comes back as the window of the block.
  ASSERT_TRUE(InsertFile(File, (Dir / "ins.txt").string(), {7, 3}));
  EXPECT_EQ(TextsOf(File), (Texts{"top", "cursor", "new one", "new two", "bottom"}));
  EXPECT_EQ(File.LineCount, 5);
  EXPECT_EQ(File.Modified, 1);
  EXPECT_EQ(File.CurLine, LineAt(File, 2));
  EXPECT_EQ(File.CursorCol, 4);
  EXPECT_EQ(File.CursorRow, 1);
  EXPECT_EQ(LineAt(File, 3)->ChangeState, 1);
  EXPECT_EQ(Session.BlockBeginLine, LineAt(File, 3));
  EXPECT_EQ(Session.BlockBeginCol, 1);
  EXPECT_EQ(Session.BlockEndLine, LineAt(File, 4));
  // One past the last character: "new two" has 7.
  EXPECT_EQ(Session.BlockEndCol, 8);
  EXPECT_EQ(Session.BlockBeginWin, 7);
  EXPECT_EQ(Session.BlockWindow, 7);
  EXPECT_FALSE(Session.BlockHidden);
  EXPECT_TRUE(LineAt(File, 3)->Flags & kFlagInBlock);
  ClearUndoStore();
}

TEST_F(TextFile, BackupNames) {
  Spit(Dir / "notes.old.txt", "1");
  // The last extension alone is replaced, and a name without one, like readme, gets .bak added.
  ASSERT_TRUE(MakeBackup((Dir / "notes.old.txt").string()));
  EXPECT_TRUE(fs::exists(Dir / "notes.old.bak"));
  EXPECT_EQ(Slurp(Dir / "notes.old.txt"), "1"); // the file keeps its name: no moment without it
  Spit(Dir / "readme", "2");
  Spit(Dir / "readme.bak", "old backup");
  ASSERT_TRUE(MakeBackup((Dir / "readme").string()));
  EXPECT_EQ(Slurp(Dir / "readme.bak"), "2");
  // A folder under the backup's name cannot be replaced by a file, which forces the failure.
  fs::create_directories(Dir / "locked.bak");
  Spit(Dir / "locked.c", "3");
  EXPECT_FALSE(MakeBackup((Dir / "locked.c").string()));
  EXPECT_NE(
      Out().find("message 35: Existing backup file locked : " + (Dir / "locked.bak").string()),
      std::string::npos);
  EXPECT_TRUE(fs::exists(Dir / "locked.c"));
}

TEST_F(TextFile, WritePlainWithNumbersAndBackup) {
  ASSERT_TRUE(Load("src.c", "int a;\r\n  b();\r\n"));
  LineAt(File, 1)->ChangeState = 2;
  File.Modified = 1;
  File.DirtySince = 5;
  const fs::path target = Dir / "src.c";
  ::chmod(target.c_str(), 0640);
  ASSERT_TRUE(WriteFile(File, target.string(), false, true, true, false));
  EXPECT_EQ(Slurp(target), "    1 :int a;\r\n    2 :  b();\r\n");
  EXPECT_EQ(Slurp(Dir / "src.bak"), "int a;\r\n  b();\r\n");
  // The mode 0640 set above has to survive the save.
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(File.Modified, 0);
  EXPECT_EQ(File.DirtySince, 0);
  EXPECT_EQ(LineAt(File, 1)->ChangeState, 0);
  for (const auto& entry : fs::directory_iterator(Dir))
    EXPECT_EQ(entry.path().filename().string().find(".qvsave"), std::string::npos);
}

TEST_F(TextFile, WriteHtmlPage) {
  ASSERT_TRUE(Load("t.txt", "a<b>\r\n\xC3\xC4 x\r\n"));
  File.FileName = "/x/t.txt";
  const fs::path target = Dir / "t.htm";
  ASSERT_TRUE(WriteFile(File, target.string(), false, false, false, true));
  EXPECT_EQ(Slurp(target),
            "<html>\r\n <head>\r\n  <title>\r\n    HTML code behind page /x/t.txt (Treed)\r\n"
            "    </title>\r\n   </head>\r\n"
            "  <body bgcolor=\"#000000\" fgcolor=\"#FFFF00\">\r\n"
            "   <FONT color=\"#FFFF00\">\r\n    <b>\r\n     <pre>\r\n"
            "a&lt;b&gt;\r\n<font color=\"#C0C0C0\">|- </font>x\r\n"
            "     </pre>\r\n    </b>\r\n   </font>\r\n  </body>\r\n </html>\r\n");
}

TEST_F(TextFile, ConvertLineToHtml) {
  EXPECT_EQ(ConvertLineToHtml("plain"), "plain");
  // Indentation before the first tree character stays outside the font tag, which closes right
  // before the i. Inside it \xB3 becomes a bar, \xC4 a dash and \xC0 an L in Arial; the < in the
  // text after it is escaped.
  EXPECT_EQ(ConvertLineToHtml("  \xB3   \xC0\xC4\xC4if a<b"),
            "  <font color=\"#C0C0C0\">|   <font face=\"Arial\">L</font>--</font>if a&lt;b");
  EXPECT_EQ(ConvertLineToHtml("\xB3"), "<font color=\"#C0C0C0\">|</font>");
  EXPECT_EQ(ConvertLineToHtml("<p>"), "&lt;p&gt;");
}

TEST_F(TextFile, ReferenceFileIsNeverWritten) {
  ASSERT_TRUE(Load("lib.ref", "x\r\n"));
  File.FileKind = kFileKindReference;
  File.Modified = 1;
  const fs::path target = Dir / "out.ref";
  EXPECT_FALSE(WriteFile(File, target.string(), false, false, false, false));
  EXPECT_FALSE(fs::exists(target));
  // Modified is cleared although nothing was written.
  EXPECT_EQ(File.Modified, 0);
  EXPECT_NE(Out().find("message 8: Reference files (*.ref) cannot be saved :"), std::string::npos);
}

TEST_F(TextFile, TreedQuestion) {
  ASSERT_TRUE(Load("code.pl", "\xB3 x\r\n"));
  ASSERT_EQ(File.Treed, 255);
  SaveContext context;
  context.WindowKind = 6;
  const fs::path target = Dir / "out.pl";
  // Cancel stops the save before the target exists; no writes the tree characters as they are; yes
  // calls Untree once.
  Boxes.QueueAnswer("cancel");
  EXPECT_FALSE(WriteFile(File, target.string(), false, false, false, false, context));
  EXPECT_FALSE(fs::exists(target));
  EXPECT_NE(Out().find("question: code.pl is a treed code file.  Select YES to untree before "
                       "saving, NO to save treed, or CANCEL -> cancel"),
            std::string::npos);
  Boxes.QueueAnswer("no");
  EXPECT_TRUE(WriteFile(File, target.string(), false, false, false, false, context));
  EXPECT_EQ(Slurp(target), "\xB3 x\r\n");
  // Static, because a lambda without captures cannot change an ordinary local variable.
  static int untreed = 0;
  context.Untree = [](FileRec&) { ++untreed; };
  Boxes.QueueAnswer("yes");
  EXPECT_TRUE(WriteFile(File, target.string(), false, false, false, false, context));
  EXPECT_EQ(untreed, 1);
}

// Gives a line its place in a tree by hand, through a pushed note with the level in D2; the
// trimmed saves below pick lines by it.
void SetTree(LineRec* line, int level, bool spacer = false) {
  LineNote* note = PushNote(line);
  note->D2 = static_cast<uint8_t>(level);
  note->Kind = spacer ? kNoteTreeSpacer : kNoteTreeLevel;
}

TEST_F(TextFile, TrimmedSaveWithIndex) {
  FillFile(File, {"proc a", "  deep", "  deep2", "", "proc b", "proc c"});
  SetTree(LineAt(File, 1), 1);
  SetTree(LineAt(File, 2), 2);
  SetTree(LineAt(File, 3), 2);
  SetTree(LineAt(File, 4), 1, true);
  SetTree(LineAt(File, 5), 1);
  SetTree(LineAt(File, 6), 1);
  File.TrimLevel = 1;
  File.Modified = 1;
  LineAt(File, 2)->ChangeState = 2;
  const fs::path target = Dir / "trim.txt";
  ASSERT_TRUE(WriteFile(File, target.string(), true, false, false, false));
  const std::string pad = std::string(54, ' ');
  EXPECT_EQ(Slurp(target), "proc a" + pad + "  <<< L1 = Lev 1\n" + "proc b" + pad +
                               "  ... L5 = Lev 1\n" + "proc c\n");
  EXPECT_EQ(File.Modified, 1);                // a trimmed view leaves the file modified
  EXPECT_EQ(LineAt(File, 2)->ChangeState, 2); // not written, still red
  // Without the index, and with the spacers shown.
  SaveContext context;
  context.TrimShowsSpacers = true;
  ASSERT_TRUE(WriteFile(File, target.string(), false, false, true, false, context));
  // These numbers are those of the full file too, hence the jump from 1 to 4.
  EXPECT_EQ(Slurp(target), "    1 :proc a\n    4 :\n    5 :proc b\n    6 :proc c\n");
}

TEST_F(TextFile, IndexRepeatsEveryTwentyLines) {
  std::vector<std::string> texts(25, "x");
  FillFile(File, texts);
  for (int i = 1; i <= 25; ++i)
    SetTree(LineAt(File, i), 1);
  File.TrimLevel = 1;
  const fs::path target = Dir / "twenty.txt";
  ASSERT_TRUE(WriteFile(File, target.string(), true, false, false, false));
  const std::string text = Slurp(target);
  EXPECT_NE(text.find("<<< L1 = Lev 1"), std::string::npos);
  EXPECT_NE(text.find("<<< L21 = Lev 1"), std::string::npos);
  EXPECT_EQ(text.find("<<< L20 "), std::string::npos);
}

TEST_F(TextFile, FailedSavesLeaveEverythingAsItWas) {
  ASSERT_TRUE(Load("keep.txt", "new text\r\n"));
  File.Modified = 1;
  // A missing folder.
  const fs::path missing = Dir / "no-such-folder" / "x.txt";
  EXPECT_FALSE(WriteFile(File, missing.string(), false, true, false, false));
  EXPECT_NE(Out().find("message 40: Unable to create file : " + missing.string()),
            std::string::npos);
  EXPECT_EQ(File.Modified, 1);
  // A path under a regular file.
  const fs::path under = Dir / "keep.txt" / "x.txt";
  EXPECT_FALSE(WriteFile(File, under.string(), false, true, false, false));
  EXPECT_EQ(File.Modified, 1);
  // A folder named as the target.
  fs::create_directories(Dir / "folder.txt");
  EXPECT_FALSE(WriteFile(File, (Dir / "folder.txt").string(), false, false, false, false));
  EXPECT_EQ(File.Modified, 1);
}

TEST_F(TextFile, WriteFailingHalfWayKeepsFileAndBackup) {
  const fs::path target = Dir / "big.txt";
  const std::string old(4000, 'o');
  Spit(target, old);
  Spit(Dir / "big.bak", "older");
  // At least 20,000 bytes, well past the limit of 8192 set below.
  std::vector<std::string> texts(200, std::string(100, 'n'));
  FillFile(File, texts);
  File.Modified = 1;
  // A file-size limit makes the write fail part of the way through, as a full disk would.
  struct rlimit saved {};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  struct rlimit small = saved;
  small.rlim_cur = 8192;
  // Unless ignored, this signal would end the process; ignored, the write returns an error that
  // WriteFile can handle.
  auto* previous = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result waits in a variable until limit and signal handler are restored, since the limit
  // also governs files the test program itself writes.
  const bool saved_ok = WriteFile(File, target.string(), false, true, false, false);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previous);
  EXPECT_FALSE(saved_ok);
  // Target and backup both keep their old text, so neither may be replaced before the new text is
  // fully written.
  EXPECT_EQ(Slurp(target), old);
  EXPECT_EQ(Slurp(Dir / "big.bak"), "older");
  EXPECT_EQ(File.Modified, 1);
  EXPECT_NE(Out().find("message 40:"), std::string::npos);
  for (const auto& entry : fs::directory_iterator(Dir))
    EXPECT_EQ(entry.path().filename().string().find(".qvsave"), std::string::npos);
}

} // namespace
