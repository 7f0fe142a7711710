// The tree-trim panel's buttons issue the codes their names carry.
#include <gtest/gtest.h>

#include "structure/tree_trim_panel.h"

namespace {

TEST(TreeTrimPanel, ButtonNamesCarryTheirCodes) {
  for (const TrimPanelControl& control : kTrimPanelControls) {
    if (control.Name.substr(0, 3) != "cmd" && control.Name.substr(0, 3) != "chk") continue;
    EXPECT_EQ(control.Name.substr(3, 2), control.Code) << control.Name;
  }
}

} // namespace
