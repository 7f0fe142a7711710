// The sixteen on/off options of the options file: their toggle codes and their current marks.
#pragma once

#include <string>
#include <string_view>

// The toggle code of each of the first fourteen flags, in flag order.
inline constexpr std::string_view kFlagToggleCodes[14] = {"AH", "AF", "TZ", "cN", "cS", "AK", "aK",
                                                          "aY", "aZ", "AV", "aR", "aJ", "aH", "AS"};

// Applies flags read from the options file: every one of the first fourteen that is not "Y"
// issues its toggle once (no edit window needs to exist), flag 15 sets AutoSelect and flag 16
// the cross-hair cursor of new edit windows.
void ApplyOptionFlags(std::string_view flags);
// The sixteen flags as the current check marks give them, "Y" for an option in its start state.
std::string CurrentOptionFlags();
// Runs a toggle code of the options without an edit window; false for another code.
bool RunWindowlessToggle(std::string_view code);
