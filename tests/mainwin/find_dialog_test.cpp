// The find/replace dialog's own rules: its history, the options group and the button states.
#include "mainwin/find_dialog.h"

#include <gtest/gtest.h>

namespace {

// Exercises a FindDialog by itself, without a session or a screen. The tests play the user: they
// set Checked and then call OnClick, or call ShowOptions and UpdateHeader directly, and read back
// the captions, sizes, colours and enabled states. The order matters, because each state builds on
// the ones set before it in the same test.
TEST(FindDialogTest, HistoryKeepsThirtyNewestFirstWithoutRepeatingTheNewest) {
  FindDialog dialog;
  for (int i = 1; i <= 35; ++i)
    FindDialog::AddToHistory(dialog.FindBox, "word" + std::to_string(i));
  // If this repeat were stored, the limit of 30 would push out one more word and the oldest would
  // be word7.
  FindDialog::AddToHistory(dialog.FindBox, "word35");
  ASSERT_EQ(dialog.FindBox.Items.size(), 30u);
  EXPECT_EQ(dialog.FindBox.Items.front(), "word35");
  // Adding 35 words drops the five oldest, word1 to word5.
  EXPECT_EQ(dialog.FindBox.Items.back(), "word6");
  // An older entry typed again comes to the top once more.
  FindDialog::AddToHistory(dialog.FindBox, "word20");
  EXPECT_EQ(dialog.FindBox.Items.front(), "word20");
  EXPECT_EQ(dialog.FindBox.Items.size(), 30u);
}

TEST(FindDialogTest, OptionsGroupSetsTheHeightsAndReplaceModeTheHeader) {
  FindDialog dialog;
  EXPECT_EQ(dialog.Header.Caption, "     Find (Forward direction)");
  EXPECT_EQ(dialog.Window.Height, 87);
  EXPECT_EQ(dialog.Commands.Top, 54);
  dialog.ShowOptions(true);
  EXPECT_EQ(dialog.Window.Height, 225);
  EXPECT_EQ(dialog.Commands.Top, 193);
  EXPECT_EQ(dialog.HideOptions.Caption, "Hide &Options");
  dialog.ReplaceMode.Checked = true;
  dialog.ReplaceMode.OnClick();
  dialog.Backward.Checked = true;
  dialog.Forward.Checked = false;
  // Heights are worked out again with replace mode on. Its extra row adds 28 to both closed sizes:
  // 87 becomes 115 and 54 becomes 82.
  dialog.ShowOptions(false);
  dialog.UpdateHeader();
  EXPECT_EQ(dialog.Header.Caption, "     Replace (Backwards direction)");
  EXPECT_EQ(dialog.Window.Height, 115);
  EXPECT_EQ(dialog.Commands.Top, 82);
  EXPECT_TRUE(dialog.ReplaceBox.Enabled);
}

TEST(FindDialogTest, ButtonsAndRepeatCountFollowValidateAndAll) {
  FindDialog dialog;
  dialog.ReplaceMode.Checked = true;
  dialog.ReplaceMode.OnClick();
  EXPECT_TRUE(dialog.FindNext.Enabled);
  EXPECT_FALSE(dialog.Replace.Enabled); // no pending hit yet
  EXPECT_FALSE(dialog.Times.Enabled);
  dialog.Validate.Checked = false;
  dialog.Validate.OnClick();
  EXPECT_FALSE(dialog.FindNext.Enabled);
  EXPECT_TRUE(dialog.Replace.Enabled);
  EXPECT_TRUE(dialog.Times.Enabled);
  EXPECT_EQ(dialog.Times.Colour, "white");
  // Validate is still off here, so it is All alone that disables the repeat count.
  dialog.All.Checked = true;
  dialog.All.OnClick();
  EXPECT_FALSE(dialog.Times.Enabled);
  EXPECT_EQ(dialog.Times.Colour, "silver");
  EXPECT_EQ(dialog.Times.FontColour, "grey");
}

} // namespace
