// The first line of the clipboard's text, as the look-up panels load it, and how a message
// quotes it back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text up to the first line break; nothing when the clipboard holds no text or an empty one.
std::optional<std::string> ClipboardFirstLine();
// A loaded text as a warning quotes it: " " and at most 40 of its characters (then "..."), each
// control character shown as "?", so that a huge or binary clipboard gives a short, plain box.
std::string QuotedDetail(std::string_view text);
