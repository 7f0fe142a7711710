// The controls of the tree-trim panel pnlTTrim: what each shows, the code it issues, its hint.
#pragma once

#include <string_view>

struct TrimPanelControl {
  std::string_view Name; // the control's name; characters 4 and 5 of a button's name are its code
  std::string_view Caption; // empty for the spin button
  std::string_view Code;    // the code a click issues; the spin button issues XT (down) and YT (up)
  std::string_view Hint;
};

inline constexpr std::string_view kHintLevelButton =
    "Select number of levels 1..8 to be displayed or # for all levels";

// In their order on the screen, left to right.
inline constexpr TrimPanelControl kTrimPanelControls[] = {
    {"lbllevels", "", "", "Number of levels currently being displayed"},
    {"spnTLevel", "", "XT",
     "Down-arrow to show lower levels (ie. increase level number) / Up-arrow to remove lower "
     "levels (ie. decrease level number)"},
    {"cmdZ1tree", "1", "Z1", kHintLevelButton},
    {"cmdZ2tree", "2", "Z2", kHintLevelButton},
    {"cmdZ3tree", "3", "Z3", kHintLevelButton},
    {"cmdZ4tree", "4", "Z4", kHintLevelButton},
    {"cmdZ5tree", "5", "Z5", kHintLevelButton},
    {"cmdZ6tree", "6", "Z6", kHintLevelButton},
    {"cmdZ7tree", "7", "Z7", kHintLevelButton},
    {"cmdZ8tree", "8", "Z8", kHintLevelButton},
    {"cmdZ0tree", "#", "Z0", "Restore all levels (ie. maximum number of levels to be displayed')"},
    {"chkZSTTrimSpace", "Spacers", "ZS",
     "Show/remove spacer lines (ie. blank and comment-only lines) "},
    {"cmdATTTrimExit", "Exit", "AT", "Exit from Tree-Trim mode ( and return to normal edit mode)"},
};
