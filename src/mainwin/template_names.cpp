// The naming codes of coding templates and the session's template name.
#include "mainwin/template_names.h"

#include <cctype>
#include <optional>

#include "core/line_rec.h"
#include "editor/edit_window.h"
#include "editor/line_edit.h"
#include "platform/dialogs.h"

namespace {

// The parameter is unsigned because codes above 127 would be negative in a signed char and miss
// the range.
bool IsBoxDrawing(unsigned char c) {
  return c >= 179 && c <= 218;
}

// Asks for the name with the prompt's caption and pre-filled entry; false on Cancel or empty.
bool AskName(std::string_view caption, std::string_view initial) {
  const std::optional<std::string> entry = TheDialogs().Prompt(caption, "", initial);
  // A cancelled and an empty prompt both return before the store, so the earlier name survives.
  if (!entry || entry->empty()) return false;
  TemplateName() = entry->substr(0, kTemplateNameMax);
  return true;
}

bool AskSlider() {
  const BoxAnswer answer =
      TheDialogs().Box(BoxKind::Confirmation, BoxButtons::YesNo,
                       "Select 'Yes' for Horizontal Slider, or 'No' for a Vertical Slider");
  // The prefix goes in front of the name already held: "Main" becomes "hsbMain" on Yes and
  // "vsbMain" on any other answer. The cut to 80 therefore drops the name's tail, not the prefix.
  TemplateName() =
      ((answer == BoxAnswer::Yes ? "hsb" : "vsb") + TemplateName()).substr(0, kTemplateNameMax);
  return true;
}

void TypeName(EditWindow& window) {
  // Works on a copy, so the loop does not depend on the shared string while TypeChar runs.
  const std::string name = TemplateName();
  for (char c : name)
    TypeChar(window, c, MacroStep::Skip);
}

} // namespace

std::string& TemplateName() {
  static std::string name;
  return name;
}

std::string DerivedName(const EditWindow& window) {
  const std::string_view text = TextOf(window.File.CurLine);
  size_t first = 0;
  while (first < text.size() &&
         (text[first] == ' ' || static_cast<unsigned char>(text[first]) >= 128))
    ++first;
  size_t end = text.size();
  // The end cannot pass first, so a blank line gives an empty name. "  Add-Item " loses its outer
  // blanks and then becomes "Add_Item".
  while (end > first &&
         (text[end - 1] == ' ' || IsBoxDrawing(static_cast<unsigned char>(text[end - 1]))))
    --end;
  std::string name(text.substr(first, end - first));
  for (char& c : name)
    if (c == ' ' || c == '-') c = '_';
  return name;
}

bool RunTemplateNameCode(EditWindow& window, std::string_view code) {
  // Both code[0] and code[1] are read unchecked, so the caller must pass two characters. Only the
  // first letter's case selects the variant; the second is upper-cased below.
  const bool plain = code[0] == 'M';
  switch (std::toupper(static_cast<unsigned char>(code[1]))) {
  case 'A':
    return plain ? AskName("New Application Header", "Main")
                 : AskName("Name for application's main window ", "Main");
  case 'W': {
    if (plain) return AskName("New Window Header", "Child window");
    // Only this prompt replaces an empty derived name; the object and topic prompts then open with
    // an empty entry.
    const std::string derived = DerivedName(window);
    return AskName("Name for new window ", derived.empty() ? "NoName" : derived);
  }
  case 'P':
    return plain ? AskName("Procedure Name ", "ProcNoName") : AskName("Function Name ", "FnNoName");
  case 'G':
    return AskName("Screen Object Name ", DerivedName(window));
  case 'T':
    return AskName("Topic Name ", DerivedName(window));
  case 'S':
    return AskSlider();
  case 'D':
    TypeName(window);
    return true;
  default:
    // An unknown letter counts as success, so the template plays on.
    return true;
  }
}
