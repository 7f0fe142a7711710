// The numbered fixed messages through which the editor reports to the user.
#pragma once

#include <string>
#include <string_view>

inline constexpr int kMessageCount = 68;

// The entry's text; entry 0 for an index outside the table.
std::string_view MessageText(int index);
// Both set Session.LastMessageIndex and show the entry immediately followed by detail.
void ShowWarning(int index, std::string_view detail = {});
void ShowInformation(int index, std::string_view detail = {});
