// Window kinds by file type.
#include "mainwin/window_kind.h"

#include <array>

#include "editor/edit_window.h"

namespace {
constexpr int kKindMisc = 5;
constexpr int kKindLanguage = 6;

// The order is fixed: a key's position plus 1 is its kind, so "oo" at index 2 gives 3.
constexpr std::array<std::string_view, 4> kDesignKeys = {"ksd", "gui", "oo", "mm"};

// Indexed by kind. Entry 0 only fills the unused place, and kinds 6 and 7 share one text.
constexpr std::array<std::string_view, 8> kPrefixes = {
    "",
    " 3GL/4GL structured design  :  ",
    " GUI event-driven design      :  ",
    " Object Class (O/C) design    :  ",
    " MM presentation design       :  ",
    " Unreg-language or misc file  : ",
    " Registered language file      :  ",
    " Registered language file      :  ",
};
} // namespace

int WindowKindOf(std::string_view key, bool registered) {
  // Tested first, so an unregistered "htm" is misc and not HTML.
  if (!registered) return kKindMisc;
  for (size_t i = 0; i < kDesignKeys.size(); ++i)
    if (key == kDesignKeys[i]) return static_cast<int>(i) + 1;
  return key == "htm" ? kWindowKindHtml : kKindLanguage;
}

std::string_view CaptionPrefix(int windowKind) {
  // Kinds outside 1 to 7 get the misc prefix, which also keeps the index inside the table.
  if (windowKind < 1 || windowKind >= static_cast<int>(kPrefixes.size()))
    return kPrefixes[kKindMisc];
  return kPrefixes[windowKind];
}
