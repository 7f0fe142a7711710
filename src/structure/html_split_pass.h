// The first pass of restructuring an HTML page: every tag on a line of its own, text wrapped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a line of the split page is to the indenting pass.
enum class SplitKind : uint8_t {
  Plain,        // a tag, a piece of text, a comment or script line
  Continuation, // further pieces of a long tag after "<x ", joined back when they fit
  ScriptStart,  // the first line of a script start tag
  ScriptEnd,    // the "</SCRIPT>" that closes a script block
};

struct PageLine {
  std::string Text;
  SplitKind Kind = SplitKind::Plain;
  // On a ScriptEnd line: the smallest first-non-blank column of the script's lines (1..254).
  uint8_t ScriptColumn = 1;
};

// Text pieces are gathered into lines of at most this many characters.
inline constexpr size_t kWrapWidth = 70;
// The header line a restructure puts first: this, the time, the date and ".>".
inline constexpr std::string_view kRestructureHeaderPrefix =
    "<! Quorvane warning : File restructured at ";
inline constexpr std::string_view kLongTagWarning =
    "<! Quorvane warning : Long tag reformatted. Check syntax below.>";

// Splits the page held in lines (untreed, each at most 255 characters) into the lines of the
// restructured page, header first (the header of an earlier restructure is dropped). Script code
// keeps its lines; comments keep one line per source line. A line that is our own long-tag warning
// is left out: the indenting pass puts it back where a long tag still needs it.
std::vector<PageLine> SplitHtml(const std::vector<std::string>& lines, std::string_view header);
