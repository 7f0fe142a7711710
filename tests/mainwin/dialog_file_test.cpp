// The file dialog: modes, masks, the statistics line, the default folder, OK and save as.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/line_store.h"
#include "editor/edit_window.h"
#include "mainwin/close_query.h"
#include "mainwin/file_dialog_model.h"
#include "mainwin/main_window_state.h"
#include "mainwin/open_edit_window.h"
#include "mainwin/save_file_as.h"
#include "mainwin/session_start.h"
#include "platform/headless_launcher.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

class FileDialogTest : public testing::Test {
protected:
  // Both folders start out the same here. Tests of the default folder button change one of them
  // before they activate a form.
  void SetUp() override {
    StartSession((scratch.Path / "quorvane").string());
    ResetRememberedFilter();
    Session.LastFolder = folder;
    Session.DefaultFolder = folder;
  }
  // The remembered filter outlives both the form and the session, so it is reset here as well as
  // in SetUp to keep one test's choice out of the next.
  void TearDown() override {
    EndSession();
    ResetRememberedFilter();
  }
  // Construction sets what depends on the mode; activation then fills in folder, filter, name and
  // details. Tests that preset a form between the two steps call them separately.
  FileDialogForm Activated(FileDialogMode mode) {
    FileDialogForm form = NewFileDialog(mode);
    ActivateFileDialog(form);
    return form;
  }
  // Gives nullptr when the open fails, so callers assert the result before using it.
  EditWindow* Open(const std::string& path) {
    MainWindow.FileNameBuffer = path;
    return OpenEditWindow(true) ? Session.ActiveEdit : nullptr;
  }

  ScratchFolder scratch;
  // Initialised from scratch and therefore declared after it. The trailing slash matches the form
  // in which the dialog reports its folders.
  const std::string folder = scratch.Path.string() + "/";
  CapturedDialogs dialogs;
};

struct MaskCase {
  const char* Name;
  const char* Masks;
  bool Matches;
};

class MaskMatching : public testing::TestWithParam<MaskCase> {};

// No session is needed, as matching works on the two strings alone.
TEST_P(MaskMatching, MatchesNamesAsTheTypeListMeansThem) {
  const MaskCase& c = GetParam();
  EXPECT_EQ(MatchesMask(c.Name, c.Masks), c.Matches) << c.Name << " / " << c.Masks;
}

// The cases fix the less obvious rules: letter case is ignored, "*.*" also takes a name without a
// dot, semicolons separate alternatives, "?" stands for exactly one character, and an empty mask
// matches nothing. The last case needs backtracking, since an early "*" must give characters back
// before the final b can match.
INSTANTIATE_TEST_SUITE_P(
    Masks, MaskMatching,
    testing::Values(MaskCase{"page.htm", "*.ht*", true}, MaskCase{"page.HTML", "*.ht*", true},
                    MaskCase{"page.txt", "*.ht*", false}, MaskCase{"README", "*.*", true},
                    MaskCase{"notes.me", "*.txt;*.asc;*.me", true},
                    MaskCase{"notes.md", "*.txt;*.asc;*.me", false}, MaskCase{"a.b.c", "*.c", true},
                    MaskCase{"abc", "a?c", true}, MaskCase{"abbc", "a?c", false},
                    MaskCase{"page.xyz", "page.*", true}, MaskCase{"pages.xyz", "page.*", false},
                    MaskCase{"x", "", false}, MaskCase{"aaaaaaaab", "*a*a*b", true}));

struct ModeCase {
  FileDialogMode Mode;
  const char* Caption;
  int Help;
  bool OptionsVisible;
  bool CaseVisible;
  const char* LineNos;
};

class FileDialogModes : public testing::TestWithParam<ModeCase> {};

// Looks at the form before activation, so these values come from the mode and the path alone.
TEST_P(FileDialogModes, SetsCaptionHelpAndOptions) {
  const ModeCase& c = GetParam();
  const FileDialogForm form = NewFileDialog(c.Mode, "/home/u/page.htm");
  EXPECT_EQ(form.Caption, c.Caption);
  EXPECT_EQ(form.HelpNumber, c.Help);
  EXPECT_EQ(form.OptionsVisible, c.OptionsVisible);
  EXPECT_EQ(form.CaseVisible, c.CaseVisible);
  EXPECT_EQ(form.LineNosCaption, c.LineNos);
}

// Delete reuses the line number box for choosing several files, hence its different caption.
// Rename swaps the usual options for the case boxes. The path appears in the captions of the two
// save modes.
INSTANTIATE_TEST_SUITE_P(
    Modes, FileDialogModes,
    testing::Values(
        ModeCase{FileDialogMode::Open, "Open an existing file", 110, true, false,
                 "Delete Line Nos."},
        ModeCase{FileDialogMode::SaveAs, "Save /home/u/page.htm as...", 130, true, false,
                 "Delete Line Nos."},
        ModeCase{FileDialogMode::SaveAsHtml, "Save /home/u/page.htm as...", 135, true, false,
                 "Delete Line Nos."},
        ModeCase{FileDialogMode::Delete, "Delete file", 150, true, false, "Multi-file delete"},
        ModeCase{FileDialogMode::Rename, "Rename file", 160, false, true, "Delete Line Nos."}));

// With no name chosen the field shows the filter's mask, and a mask does not count as a valid
// name, which is why the details line says so.
TEST_F(FileDialogTest, OpensOnTheRememberedFilterInTheLastFolder) {
  const FileDialogForm form = Activated(FileDialogMode::Open);
  EXPECT_EQ(form.Folder, folder);
  EXPECT_EQ(form.Filters[static_cast<size_t>(form.FilterIndex)].Caption, "HTML files");
  EXPECT_EQ(form.Name, "*.ht*");
  EXPECT_EQ(form.ListMask, "*.ht*");
  EXPECT_EQ(form.Details, "A valid file name has not yet been chosen");
  EXPECT_EQ(form.Height, kFileDialogHeight);

  FileDialogForm next = Activated(FileDialogMode::Open);
  // The choice is remembered outside the form: a later dialog, even in another mode, opens on the
  // text mask.
  ChooseFilter(next, 6);
  EXPECT_EQ(Activated(FileDialogMode::Delete).Name, "*.txt;*.asc;*.me");
}

// The option is read on activation, so a form made after a change of the option shows the new
// value.
TEST_F(FileDialogTest, MakeBackupFollowsTheAutoBackupOption) {
  for (const bool backup : {false, true}) {
    MainWindow.BackupFiles = backup;
    EXPECT_EQ(Activated(FileDialogMode::SaveAs).BackupChecked, backup);
  }
}

// Typing a mask filters the list but must not replace the typed text with a file name. Letter case
// does not matter, so "*.txt" also lists c.TXT, while folders stay listed whatever the mask.
TEST_F(FileDialogTest, ATypedMaskListsOnlyItsFilesAndKeepsTheField) {
  scratch.Write("a.txt", "a");
  scratch.Write("b.htm", "b");
  scratch.Write("c.TXT", "c");
  std::filesystem::create_directory(scratch.Path / "sub");
  FileDialogForm form = Activated(FileDialogMode::Open);
  EXPECT_EQ(ListedFiles(form), std::vector<std::string>{"b.htm"});
  form.Name = "*.txt";
  ApplyNameField(form);
  EXPECT_EQ(form.Name, "*.txt");
  EXPECT_EQ(ListedFiles(form), (std::vector<std::string>{"a.txt", "c.TXT"}));
  EXPECT_EQ(ListedFolders(form), std::vector<std::string>{"sub"});
}

// The line depends on the state of the name: an existing file gives size and date, an unknown name
// gives "New file", an empty one gives the invalid-name text, and several selected files give
// their count.
TEST_F(FileDialogTest, TheStatisticsLineDescribesTheName) {
  scratch.Write("five.txt", "12345");
  FileDialogForm form = Activated(FileDialogMode::Open);
  SelectFiles(form, {"five.txt"});
  EXPECT_EQ(form.Name, "five.txt");
  // The rest of the line holds the file's time, which changes from run to run, so just the
  // beginning is compared.
  EXPECT_TRUE(form.Details.starts_with("five.txt is 5 bytes long.  Created ")) << form.Details;
  form.Name = "fresh.txt";
  // Setting Name directly does not update the details, so the refresh has to be called by hand.
  RefreshDetails(form);
  EXPECT_EQ(form.Details, "New file");
  form.Name = "";
  RefreshDetails(form);
  EXPECT_EQ(form.Details, "A valid file name has not yet been chosen");

  FileDialogForm many = Activated(FileDialogMode::Delete);
  SelectFiles(many, {"a", "b", "c"});
  EXPECT_EQ(many.Details, "3 files selected");

  ToggleDetails(form);
  EXPECT_EQ(form.Height, kFileDialogHeightNoDetails);
  ToggleDetails(form);
  EXPECT_EQ(form.Height, kFileDialogHeight);
}

// The first of the names given is the one kept: a and b leave a.
TEST_F(FileDialogTest, SingleSelectionModesKeepOneFile) {
  FileDialogForm form = Activated(FileDialogMode::Open);
  SelectFiles(form, {"a", "b"});
  EXPECT_EQ(form.Selected, std::vector<std::string>{"a"});
  FileDialogForm del = Activated(FileDialogMode::Delete);
  // In delete mode this box switches multiple selection. Once it is unticked, the same two names
  // leave one selected file.
  CheckLineNos(del, false);
  SelectFiles(del, {"a", "b"});
  EXPECT_EQ(del.Selected.size(), 1u);
}

// With the preview on, its text follows the selection: the content unchanged with its line ends,
// or a sentence in its place.
TEST_F(FileDialogTest, PreviewShowsTheFileOrSaysWhyNot) {
  scratch.Write("small.txt", "hello\r\n");
  // One byte more than the limit, the smallest size that must be refused.
  scratch.Write("big.txt", std::string(kPreviewLimit + 1, 'x'));
  FileDialogForm form = Activated(FileDialogMode::Open);
  TogglePreview(form);
  EXPECT_EQ(form.Preview, "No file currently selected");
  SelectFiles(form, {"small.txt"});
  EXPECT_EQ(form.Preview, "hello\r\n");
  SelectFiles(form, {"big.txt"});
  EXPECT_EQ(form.Preview, "File too large (>32K) for this browser");
  // Clicks switch between two widths: the first narrows the preview to 150, the second brings it
  // back to 255.
  ClickPreview(form);
  EXPECT_EQ(form.PreviewWidth, 150);
  ClickPreview(form);
  EXPECT_EQ(form.PreviewWidth, 255);
}

// Selecting an executable while the preview is on asks before starting it. The preview text
// appears even after a "no", so the text is no sign that the program ran; the launcher's requests
// are.
TEST_F(FileDialogTest, AProgramInThePreviewStartsOnlyWhenConfirmed) {
  HeadlessLauncher launcher;
  InstallLauncher(&launcher);
  scratch.Write("tool.exe", "MZ");
  FileDialogForm form = Activated(FileDialogMode::Open);
  TogglePreview(form);
  dialogs.Answer("no");
  SelectFiles(form, {"tool.exe"});
  EXPECT_EQ(form.Preview, "Running executable file...\r\n" + folder + "tool.exe");
  EXPECT_TRUE(launcher.Requests.empty());
  dialogs.Answer("yes");
  // A refusal is not remembered: selecting the same file again asks again.
  SelectFiles(form, {"tool.exe"});
  // The launcher is a local object, so it is uninstalled before the assertion below, which could
  // leave the test early.
  InstallLauncher(nullptr);
  ASSERT_EQ(launcher.Requests.size(), 1u);
  EXPECT_EQ(launcher.Requests[0].Program, folder + "tool.exe");
  EXPECT_FALSE(dialogs.HadUnanswered());
}

// The name is still the filter's mask "*.ht*". Open cannot use it and answers nullopt, which keeps
// the dialog up; delete takes the same mask as a valid choice.
TEST_F(FileDialogTest, OkRefusesWildcardsAndStaysOpen) {
  FileDialogForm form = Activated(FileDialogMode::Open);
  EXPECT_EQ(FileDialogOk(form), std::nullopt);
  EXPECT_EQ(dialogs.Output(),
            "message 34: A valid file name has not been selected :" + folder + "*.ht*\n");
  FileDialogForm del = Activated(FileDialogMode::Delete);
  EXPECT_EQ(FileDialogOk(del), kFileDialogFirst);
}

// A folder is refused in each of its spellings, with or without the slash and as ".". The refusal
// must come before the question about a new file, so the output is searched for the word
// "question".
TEST_F(FileDialogTest, OkRefusesAnEmptyNameAndAFolder) {
  std::filesystem::create_directory(scratch.Path / "sub");
  for (const char* name : {"", "sub", "sub/", "."}) {
    FileDialogForm form = Activated(FileDialogMode::Open);
    form.Name = name;
    EXPECT_EQ(FileDialogOk(form), std::nullopt) << name;
  }
  EXPECT_FALSE(dialogs.HadUnanswered());
  EXPECT_EQ(dialogs.Output().find("question"), std::string::npos);
}

// Result is nullopt when the dialog stays open. The two codes tell the caller which way OK went:
// in open mode the second means an existing file and the first a new one.
struct OkCase {
  FileDialogMode Mode;
  bool Exists;
  const char* Answer; // the question's answer, or none when nothing is asked
  const char* Question;
  std::optional<int> Result;
};

class FileDialogOkCases : public FileDialogTest, public testing::WithParamInterface<OkCase> {};

// A refused OK must leave the file name buffer and the last folder as they were; an accepted one
// sets both.
TEST_P(FileDialogOkCases, AnswersByModeAndExistence) {
  const OkCase& c = GetParam();
  const std::string path = folder + "x.txt";
  if (c.Exists) scratch.Write("x.txt", "x");
  // The last folder starts somewhere else so that a change by OK can be seen. Activation takes the
  // form's folder from it, which is why the form's folder is set afterwards.
  Session.LastFolder = "/";
  FileDialogForm form = NewFileDialog(c.Mode, path);
  ActivateFileDialog(form);
  form.Folder = folder;
  form.Name = "x.txt";
  if (c.Answer) dialogs.Answer(c.Answer);
  // A marker that shows whether OK wrote to the buffer.
  MainWindow.FileNameBuffer = "untouched";
  EXPECT_EQ(FileDialogOk(form), c.Result);
  const std::string asked =
      c.Answer ? std::string("question: ") + c.Question + " -> " + c.Answer + "\n" : "";
  EXPECT_EQ(dialogs.Output(), asked);
  if (!c.Result) {
    EXPECT_EQ(MainWindow.FileNameBuffer, "untouched");
    EXPECT_EQ(Session.LastFolder, "/");
    return;
  }
  // A file to be created from open mode is passed on as the bare "x.txt". The other accepted cases
  // pass the full path.
  const bool bareName = c.Mode == FileDialogMode::Open && !c.Exists;
  EXPECT_EQ(MainWindow.FileNameBuffer, bareName ? "x.txt" : path);
  EXPECT_EQ(Session.LastFolder, folder);
}

// Opening an existing file and renaming ask nothing. The save modes ask with a text that depends
// on whether the target exists, and "no" keeps the dialog open.
INSTANTIATE_TEST_SUITE_P(
    Modes, FileDialogOkCases,
    testing::Values(
        OkCase{FileDialogMode::Open, true, nullptr, "", kFileDialogSecond},
        OkCase{FileDialogMode::Open, false, "yes", "Create new file ?", kFileDialogFirst},
        OkCase{FileDialogMode::Open, false, "no", "Create new file ?", std::nullopt},
        OkCase{FileDialogMode::SaveAs, true, "yes", "Overwrite file ?", kFileDialogFirst},
        OkCase{FileDialogMode::SaveAs, true, "no", "Overwrite file ?", std::nullopt},
        OkCase{FileDialogMode::SaveAsHtml, false, "yes", "Create new file ?", kFileDialogSecond},
        OkCase{FileDialogMode::Rename, true, nullptr, "", kFileDialogFirst}));

// The first button moves the view between the two folders without changing either setting. The
// caption names the folder a further click would lead to.
TEST_F(FileDialogTest, DefaultFolderButtonMovesBetweenTheTwoFolders) {
  const std::string other = folder + "other/";
  std::filesystem::create_directory(other);
  Session.LastFolder = other;
  FileDialogForm form = Activated(FileDialogMode::Open);
  EXPECT_EQ(form.Folder, other);
  EXPECT_EQ(form.DefDirCaption, " Default &Dir");
  DefaultFolderButton(form, true);
  EXPECT_EQ(form.Folder, folder);
  EXPECT_EQ(form.DefDirCaption, " Other &Dir");
  EXPECT_EQ(Session.LastFolder, other);
  DefaultFolderButton(form, true);
  EXPECT_EQ(form.Folder, other);
  EXPECT_EQ(form.DefDirCaption, " Default &Dir");

  // Another button makes the folder shown the default.
  DefaultFolderButton(form, false);
  EXPECT_EQ(Session.DefaultFolder, other);
  EXPECT_EQ(Session.LastFolder, folder);
  EXPECT_EQ(form.DefDirCaption, " Other &Dir");
}

// The missing folder is not entered and the form stays where it was.
TEST_F(FileDialogTest, DefaultFolderButtonStaysWhenTheFolderIsGone) {
  Session.DefaultFolder = folder + "gone/";
  FileDialogForm form = Activated(FileDialogMode::Open);
  DefaultFolderButton(form, true);
  EXPECT_EQ(form.Folder, folder);
}

// The second argument picks the box, true for lower and false for upper, and the third is the
// tick. Ticking one clears the other, and multiple selection lasts as long as either is ticked.
TEST_F(FileDialogTest, RenameCaseBoxesExcludeEachOther) {
  FileDialogForm form = Activated(FileDialogMode::Rename);
  EXPECT_FALSE(form.MultiSelect);
  CheckCase(form, true, true);
  EXPECT_TRUE(form.MultiSelect);
  CheckCase(form, false, true);
  EXPECT_FALSE(form.LowerChecked);
  EXPECT_TRUE(form.UpperChecked);
  CheckCase(form, false, false);
  EXPECT_FALSE(form.MultiSelect);
}

// Index is the expected position of the chosen filter entry. The value 5 marks the cases in which
// a "User defined" entry is added.
struct PresetCase {
  const char* Path;
  bool AsHtml;
  bool TreeTrim;
  const char* Mask;
  const char* Entry;
  int Index;
};

class SaveAsPresets : public testing::TestWithParam<PresetCase> {};

// An added entry is inserted at 5, not appended, so the list grows by one and "Reference files"
// moves on to 6. When a shipped entry fits, the list keeps its length.
TEST_P(SaveAsPresets, ChoosesOrAddsTheMask) {
  const PresetCase& c = GetParam();
  FileDialogForm form = NewFileDialog(FileDialogMode::SaveAs, c.Path);
  PresetSaveAs(form, c.Path, c.AsHtml, c.TreeTrim);
  EXPECT_TRUE(form.BackupVisible);
  EXPECT_EQ(form.LineNosCaption, "Add line nos");
  EXPECT_FALSE(form.LineNosChecked);
  EXPECT_EQ(form.ListMask, c.Mask);
  EXPECT_EQ(form.FilterIndex, c.Index);
  EXPECT_EQ(form.Filters[static_cast<size_t>(c.Index)].Caption, c.Entry);
  EXPECT_EQ(form.Filters.size(), DefaultFileFilters().size() + (c.Index == 5 ? 1 : 0));
  if (c.Index == 5) {
    EXPECT_EQ(form.Filters[6].Caption, "Reference files");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Masks, SaveAsPresets,
    testing::Values(PresetCase{"/d/page.xyz", false, false, "*.xyz", "User defined (*.xyz)", 5},
                    PresetCase{"/d/Page.XYZ", false, false, "*.XYZ", "User defined (*.xyz)", 5},
                    PresetCase{"/d/code.js", false, false, "*.js", "Java/JavaScript files", 2},
                    PresetCase{"/d/code.js", true, false, "*.htm", "User defined (*.htm)", 5},
                    PresetCase{"/d/deep.pl", false, true, "deep.*", "User defined (deep.*)", 5},
                    PresetCase{"/d/Makefile", false, false, "*", "User defined (*)", 5}));

// Covers two stages: the preset form lists files by the old file's extension, then a real save
// moves the window to the new name.
TEST_F(FileDialogTest, SavingUnderANewNameListsItsMaskAndRenamesTheWindow) {
  const std::string path = scratch.Write("page.xyz", "one\r\n");
  scratch.Write("other.xyz", "");
  scratch.Write("other.txt", "");
  EditWindow* window = Open(path);
  ASSERT_TRUE(window);
  FileDialogForm form = NewFileDialog(FileDialogMode::SaveAs, path);
  // The preset comes before activation, which must keep its mask and name. The name field then
  // shows page.xyz and not "*.xyz", while the list still follows the mask and leaves out
  // other.txt.
  PresetSaveAs(form, path, false, false);
  ActivateFileDialog(form);
  EXPECT_EQ(form.Name, "page.xyz");
  EXPECT_EQ(ListedFiles(form), (std::vector<std::string>{"other.xyz", "page.xyz"}));

  // Answers are used in order: first the name, then the question about creating the file. The bare
  // name is resolved against the folder of the dialog.
  dialogs.Answer("text:renamed.htm");
  dialogs.Answer("yes");
  ASSERT_TRUE(SaveFileAs(*window, false));
  const std::string target = folder + "renamed.htm";
  EXPECT_EQ(ScratchFolder::Read(target), "one\r\n");
  EXPECT_EQ(window->File.FileName, target);
  EXPECT_EQ(EntryOf(window->Handle)->Name, "renamed.htm");
  EXPECT_TRUE(window->Caption.ends_with(" : " + target)) << window->Caption;
  // The old path stays in the session's list and the new one is added after it.
  EXPECT_EQ(MainWindow.SessionFiles, (std::vector<std::string>{path, target}));
  EXPECT_EQ(dialogs.Output(), "question: Save " + path + " as... / " + folder +
                                  "page.xyz -> text:renamed.htm\nquestion: Create new file ? -> "
                                  "yes\n");
}

// The dialog comes back after both kinds of refusal. "*.txt" is turned down without a question,
// taken.txt exists and its overwrite question gets "no", and the third round is cancelled. The
// existing file and the window's name must be unchanged.
TEST_F(FileDialogTest, SaveAsAsksAgainAfterARefusedNameAndCancelSavesNothing) {
  const std::string path = scratch.Write("page.txt", "one\r\n");
  scratch.Write("taken.txt", "keep");
  EditWindow* window = Open(path);
  ASSERT_TRUE(window);
  dialogs.Answer("text:*.txt");
  dialogs.Answer("text:taken.txt");
  dialogs.Answer("no");
  dialogs.Answer("cancel");
  EXPECT_FALSE(SaveFileAs(*window, false));
  EXPECT_EQ(ScratchFolder::Read(folder + "taken.txt"), "keep");
  EXPECT_EQ(window->File.FileName, path);
  EXPECT_FALSE(dialogs.HadUnanswered());
}

// The HTML copy is an export: its text is escaped, so "a<b" becomes "a&lt;b", and the window goes
// on editing the original file.
TEST_F(FileDialogTest, SaveAsHtmlKeepsTheWindowOnItsFile) {
  const std::string path = scratch.Write("page.txt", "a<b\r\n");
  EditWindow* window = Open(path);
  ASSERT_TRUE(window);
  dialogs.Answer("text:page.htm");
  dialogs.Answer("yes");
  ASSERT_TRUE(SaveFileAs(*window, true));
  EXPECT_NE(ScratchFolder::Read(folder + "page.htm").find("a&lt;b"), std::string::npos);
  EXPECT_EQ(window->File.FileName, path);
}

// Callers can rely on an empty name after a cancel. With no scripted answer left the dialog also
// ends as cancelled, but that is recorded as unanswered, so a test can tell the two apart.
TEST_F(FileDialogTest, RunReportsCancelAndEmptiesTheName) {
  FileDialogForm form = NewFileDialog(FileDialogMode::Open);
  dialogs.Answer("cancel");
  EXPECT_EQ(RunFileDialog(form), kFileDialogCancelled);
  EXPECT_EQ(form.Name, "");
  FileDialogForm unanswered = NewFileDialog(FileDialogMode::Open);
  EXPECT_EQ(RunFileDialog(unanswered), kFileDialogCancelled);
  EXPECT_TRUE(dialogs.HadUnanswered());
}

// The window's name has no folder and no file on disk, so "yes" to saving leads to the save
// dialog. A cancel there must also stop the close, or the text would be lost.
TEST_F(FileDialogTest, ClosingAnUnnamedFileSavesItThroughTheDialog) {
  // The cancelled pass comes first because it checks that draft.txt does not exist; the second
  // pass creates it. CloseQuery just asks and saves, so the window of the first pass is still open
  // during the second.
  for (const bool named : {false, true}) {
    MainWindow.FileNameBuffer = "draft.txt";
    ASSERT_TRUE(OpenEditWindow(false));
    EditWindow& window = *Session.ActiveEdit;
    window.File.Modified = 1;
    dialogs.Answer("yes");
    if (named) {
      dialogs.Answer("text:draft.txt");
      dialogs.Answer("yes");
    } else {
      dialogs.Answer("cancel");
    }
    EXPECT_EQ(CloseQuery(window), named);
    EXPECT_EQ(std::filesystem::exists(folder + "draft.txt"), named);
    EXPECT_FALSE(dialogs.HadUnanswered());
  }
  EXPECT_NE(dialogs.Output().find("question: Save draft.txt as... / " + folder + "draft.txt -> "),
            std::string::npos);
}

} // namespace
