// The new-file dialog, the one-line input dialog, the clipboard viewer and the About box.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/session_options.h"
#include "mainwin/about_box.h"
#include "mainwin/clipboard_viewer.h"
#include "mainwin/input_dialog.h"
#include "mainwin/main_window_state.h"
#include "mainwin/new_file_dialog.h"
#include "platform/headless_clipboard.h"
#include "platform/headless_launcher.h"
#include "platform/headless_window_capture.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

struct NewFileCase {
  const char* Name;
  int Type;
  const char* Answer; // the extension question's answer, or none
  // The name to be used, or nullopt when the form must stay open.
  std::optional<std::string> Result;
  const char* Shown;
};

class NewFileOkCases : public testing::TestWithParam<NewFileCase> {};

// Shown holds the whole expected output, so a case with an empty string also proves that nothing
// was asked or reported.
TEST_P(NewFileOkCases, AddsOrQuestionsTheExtension) {
  const NewFileCase& c = GetParam();
  CapturedDialogs dialogs;
  if (c.Answer) dialogs.Answer(c.Answer);
  NewFileForm form;
  form.Name = c.Name;
  form.Type = c.Type;
  EXPECT_EQ(NewFileOk(form), c.Result);
  EXPECT_EQ(dialogs.Output(), c.Shown);
  EXPECT_FALSE(dialogs.HadUnanswered());
}

// A listed type adds its own extension, such as .pl for 3 and .htm for 0, while kNewFileOther
// demands one in the name. A name that already has one under a listed type raises a question:
// "yes" keeps the name as typed, "no" refuses it.
INSTANTIATE_TEST_SUITE_P(
    Names, NewFileOkCases,
    testing::Values(NewFileCase{"report", 3, nullptr, "report.pl", ""},
                    NewFileCase{"page", 0, nullptr, "page.htm", ""},
                    NewFileCase{"report", kNewFileOther, nullptr, std::nullopt,
                                "message: Must provide a file extension\n"},
                    NewFileCase{"report.txt", kNewFileOther, nullptr, "report.txt", ""},
                    NewFileCase{"report.txt", 3, "yes", "report.txt",
                                "question: File extension defined.  YES to treat as "
                                "Miscellaneous file, No to cancel -> yes\n"},
                    NewFileCase{"report.txt", 3, "no", std::nullopt,
                                "question: File extension defined.  YES to treat as "
                                "Miscellaneous file, No to cancel -> no\n"}));

// OK writes the buffer once the name is accepted. The first "report" is refused with a message,
// and the same run goes on to "report.txt".
TEST(NewFileDialog, RunAsksAgainUntilTheNameIsGoodOrCancelled) {
  CapturedDialogs dialogs;
  NewFileForm form;
  // MainWindow is shared by the tests of the program, so the buffer is emptied before use and
  // again at the end.
  MainWindow.FileNameBuffer.clear();
  dialogs.Answer("form:txtName=report;cmdOK;txtName=report.txt;cmdOK");
  EXPECT_EQ(RunNewFileDialog(form), kNewFileOk);
  EXPECT_EQ(MainWindow.FileNameBuffer, "report.txt");
  EXPECT_EQ(dialogs.TakeOutput(), "form:                          New file open dialogue -> "
                                  "txtName=report;cmdOK;txtName=report.txt;cmdOK\n"
                                  "message: Must provide a file extension\n");

  // After a cancel the buffer must still hold the name from the earlier run, not the x typed here.
  NewFileForm cancelled;
  dialogs.Answer("form:rdoHtml;txtName=x@enter;cmdCancel");
  EXPECT_EQ(RunNewFileDialog(cancelled), kNewFileCancel);
  EXPECT_EQ(MainWindow.FileNameBuffer, "report.txt");
  EXPECT_FALSE(dialogs.HadUnanswered());
  MainWindow.FileNameBuffer.clear();
}

TEST(InputDialog, HelpHasNoPageAndSaysSo) {
  CapturedDialogs dialogs;
  InputDialogHelp();
  EXPECT_EQ(dialogs.Output(), "message 32: No Help provided for this topic\n");
}

// Three clicks lead to two launches, and both open the same page. The "**" in the browser command
// gives way to the page's full path, so that path is the sole argument.
TEST(AboutBox, LinksOpenTheirHelpPagesInTheBrowser) {
  ScratchFolder scratch;
  // There is no fixture here to start and end a session, so the two settings are saved and put
  // back by hand.
  const std::string programFolder = Session.ProgramFolder;
  const std::string browser = Session.BrowserCommand;
  Session.ProgramFolder = scratch.Path.string() + "/";
  const std::string program = scratch.Write("browser", "");
  Session.BrowserCommand = program + " **";
  HeadlessLauncher launcher;
  InstallLauncher(&launcher);
  ClickAboutLink(0);
  ClickAboutLink(2);
  ClickAboutLink(3);
  // Uninstalling the launcher and restoring the settings come before the assertion, which would
  // otherwise skip them when it fails.
  InstallLauncher(nullptr);
  Session.ProgramFolder = programFolder;
  Session.BrowserCommand = browser;
  ASSERT_EQ(launcher.Requests.size(), 2u);
  EXPECT_EQ(launcher.Requests[0].Program, program);
  EXPECT_EQ(launcher.Requests[0].Arguments,
            std::vector<std::string>{scratch.Path.string() + "/qmhelp/shelp0.htm"});
  EXPECT_EQ(launcher.Requests[1].Arguments, launcher.Requests[0].Arguments);
}

// Entering a link flips its own colour and leaves the others alone. Link 1 goes red, stays red
// while link 2 is entered, and turns yellow on the second visit; entering the icon makes them all
// yellow.
TEST(AboutBox, LinksSwitchColourUnderTheMouseAndTheIconResetsThem) {
  AboutForm form = NewAboutBox("Quorvane 2.1");
  EXPECT_EQ(form.Caption, "Quorvane 2.1");
  HoverAboutLink(form, 1);
  EXPECT_EQ(form.Colours[1], LinkColour::Red);
  HoverAboutLink(form, 2);
  HoverAboutLink(form, 1);
  EXPECT_EQ(form.Colours[1], LinkColour::Yellow);
  EXPECT_EQ(form.Colours[2], LinkColour::Red);
  HoverAboutIcon(form);
  for (LinkColour colour : form.Colours)
    EXPECT_EQ(colour, LinkColour::Yellow);
}

class ClipboardViewer : public testing::Test {
protected:
  void SetUp() override {
    InstallClipboard(&clipboard);
    InstallWindowCapture(&capture);
  }
  void TearDown() override {
    InstallClipboard(nullptr);
    InstallWindowCapture(nullptr);
  }
  // Activation reads the clipboard into the form, so a test fills the clipboard before it calls
  // this.
  ClipboardViewerForm Opened() {
    ClipboardViewerForm form;
    ActivateClipboardViewer(form);
    return form;
  }
  HeadlessClipboard clipboard;
  HeadlessWindowCapture capture;
};

// The sentence shown is a notice and not content, which is why the size stays 0. OK must not write
// it to the clipboard; Changed being false is what marks it as unedited.
TEST_F(ClipboardViewer, AnEmptyClipboardSaysSoAndOkLeavesItUntouched) {
  ClipboardViewerForm form = Opened();
  EXPECT_TRUE(form.TextView);
  EXPECT_EQ(form.Text, "CLipboard is empty");
  EXPECT_EQ(form.Size, "0");
  EXPECT_FALSE(form.Changed);
  ClipboardViewerOk(form);
  EXPECT_EQ(clipboard.Text(), std::nullopt);
  EXPECT_EQ(clipboard.Image(), std::nullopt);
}

TEST_F(ClipboardViewer, ShowsTheTextOrThePicture) {
  clipboard.SetText("hello");
  ClipboardViewerForm text = Opened();
  EXPECT_EQ(text.Text, "hello");
  EXPECT_EQ(text.Size, "5");
  // A picture two pixels wide and one high, matching its two pixel values. It takes the place of
  // the text, so the next form opens in picture view.
  clipboard.SetImage({2, 1, {1, 2}});
  ClipboardViewerForm picture = Opened();
  EXPECT_FALSE(picture.TextView);
  EXPECT_EQ(picture.Image.Pixels, (std::vector<uint32_t>{1, 2}));
}

// Choosing a new text counts as a change before anything is typed. That is how OK with no text
// empties the clipboard: the result is no text at all, not an empty string.
TEST_F(ClipboardViewer, ANewTextBlockReplacesOrEmptiesTheClipboard) {
  clipboard.SetText("old");
  ClipboardViewerForm typed = Opened();
  ChooseClipDisplay(typed, ClipDisplay::NewText);
  EXPECT_EQ(typed.Size, "0");
  EXPECT_TRUE(typed.Changed);
  EditClipText(typed, "abc");
  EXPECT_EQ(typed.Size, "3");
  ClipboardViewerOk(typed);
  EXPECT_EQ(clipboard.Text(), "abc");

  ClipboardViewerForm empty = Opened();
  ChooseClipDisplay(empty, ClipDisplay::NewText);
  ClipboardViewerOk(empty);
  EXPECT_EQ(clipboard.Text(), std::nullopt);
}

// Setting the same text again is no change, since the new text is compared with what is there.
// Going back to the clipboard display drops the edit "abcd" and reads "abc" afresh.
TEST_F(ClipboardViewer, EditingMarksTheDisplayChangedAndReloadingForgetsIt) {
  clipboard.SetText("abc");
  ClipboardViewerForm form = Opened();
  EditClipText(form, "abc");
  EXPECT_FALSE(form.Changed);
  EditClipText(form, "abcd");
  EXPECT_TRUE(form.Changed);
  ChooseClipDisplay(form, ClipDisplay::Clipboard);
  EXPECT_FALSE(form.Changed);
  EXPECT_EQ(form.Text, "abc");
  ClipboardViewerOk(form);
  EXPECT_EQ(clipboard.Text(), "abc");
}

// The first pass replaces text with a picture and the second replaces that picture with another.
// After each one the old text must be gone, so the clipboard holds a single kind of content.
TEST_F(ClipboardViewer, AWindowPictureGoesToTheClipboardAsABitmap) {
  clipboard.SetText("old");
  for (ClipDisplay display : {ClipDisplay::MainWindow, ClipDisplay::ActiveWindow}) {
    ClipboardViewerForm form = Opened();
    ChooseClipDisplay(form, display);
    EXPECT_FALSE(form.TextView);
    EXPECT_TRUE(form.Changed);
    ClipboardViewerOk(form);
    const std::optional<ClipImage> image = clipboard.Image();
    ASSERT_TRUE(image);
    const std::optional<ClipImage> expected = display == ClipDisplay::MainWindow
                                                  ? capture.MainWindowImage()
                                                  : capture.ActiveWindowImage();
    EXPECT_EQ(image->Width, expected->Width);
    EXPECT_EQ(image->Height, expected->Height);
    EXPECT_EQ(clipboard.Text(), std::nullopt);
  }
}

// Runs the viewer as scripted actions on named controls. An edit reaches the clipboard through
// bitFileOpenOk alone: a cancel, a script that simply ends and a failed action leave "one" in
// place, and OK without an edit rewrites nothing different.
TEST_F(ClipboardViewer, TheHeadlessRunIsAFormOfTheViewersControls) {
  CapturedDialogs dialogs;
  clipboard.SetText("one");
  dialogs.Answer("form:memClip=lost;CancelBtn");
  RunClipboardViewer();
  EXPECT_EQ(clipboard.Text(), "one");
  dialogs.Answer("form:bitFileOpenOk");
  RunClipboardViewer();
  EXPECT_EQ(clipboard.Text(), "one");
  dialogs.Answer("form:memClip=two");
  RunClipboardViewer(); // closed as by Cancel when the actions end
  EXPECT_EQ(clipboard.Text(), "one");
  dialogs.Answer("form:memClip=two;chkSize");
  RunClipboardViewer(); // the picture's check box is not shown with text
  // Taking the problem also clears it away before the last run, which has to succeed.
  EXPECT_EQ(dialogs.Dialogs().TakeFormProblem().Reason, "chkSize is not shown");
  dialogs.Answer("form:memClip=two;bitFileOpenOk");
  RunClipboardViewer();
  EXPECT_EQ(clipboard.Text(), "two");
  EXPECT_FALSE(dialogs.HadUnanswered());
}

} // namespace
