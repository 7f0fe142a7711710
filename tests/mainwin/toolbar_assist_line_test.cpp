// The Alt-template bar's buttons and codes, and dragging a floating panel.
#include <gtest/gtest.h>

#include "mainwin/assist_line.h"
#include "mainwin/floating_panel.h"

namespace {

TEST(AltTemplateBarTest, ButtonsSendAltAndShiftAltCodes) {
  EXPECT_EQ(AltButtonCode(1, true), "BB");
  EXPECT_EQ(AltButtonCode(9, true), "BJ");
  EXPECT_EQ(AltButtonCode(1, false), "bB");
  EXPECT_EQ(AltButtonCode(9, false), "bJ");
}

TEST(AltTemplateBarTest, ButtonsAreNamedAndPlacedInARow) {
  const auto buttons = AltTemplateButtons(-1);
  EXPECT_EQ(buttons[0].Name, "cmdAlt1");
  EXPECT_EQ(buttons[0].X, 31);
  EXPECT_EQ(buttons[8].Name, "cmdAlt9");
  EXPECT_EQ(buttons[8].X, 31 + 8 * 67);
  EXPECT_EQ(buttons[4].Hint, "Alt+5 = ");
}

TEST(FloatingPanelTest, TheGrabPointStaysUnderTheMouse) {
  GrabPanel(10, 5);
  EXPECT_EQ(DragPanel({100, 50}, 30, 2), (PanelPlace{120, 47}));
  EXPECT_EQ(DragPanel({100, 50}, 10, 5), (PanelPlace{100, 50}));
  // Left of and above the panel's own edge.
  EXPECT_EQ(DragPanel({5, 5}, -20, -10), (PanelPlace{-25, -10}));
}

} // namespace
