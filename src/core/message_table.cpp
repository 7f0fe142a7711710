// The fixed message texts, addressed by their stable index, and the boxes that show them.
#include "core/message_table.h"

#include <array>
#include <string>

#include "core/session_options.h"
#include "platform/dialogs.h"

namespace {

// Fills the unused numbers so that the messages after them keep theirs. A call with such a number
// is not refused: the box would show this word followed by the detail.
constexpr std::string_view kSpare = "Avail";

// A message's number is its place in this list, and the trailing comments only repeat it.
// Inserting or removing an entry in the middle would make later numbers mean other texts, so a new
// message belongs in a spare slot or at the end with kMessageCount raised. Too many entries do not
// compile, but too few would leave empty texts at the end without an error. Entry 27 is two
// adjacent literals that the language joins into one, so a comma between them would shift what
// follows.
constexpr std::array<std::string_view, kMessageCount> kMessages = {
    "Undefined error",                                                     // 0
    "Not allowed while in Tree-Trim/Charting mode",                        // 1
    "Remainder of coding template abandoned",                              // 2
    kSpare,                                                                // 3
    kSpare,                                                                // 4
    "Must be in Tree-Trim mode",                                           // 5
    "Block move/copy will generate lines > 255 characters long",           // 6
    "Cursor cannot be positioned with block for block copy/move",          // 7
    "Reference files (*.ref) cannot be saved :",                           // 8
    kSpare,                                                                // 9
    kSpare,                                                                // 10
    kSpare,                                                                // 11
    "Marker not yet defined",                                              // 12
    "Line has been deleted",                                               // 13
    "File has been closed",                                                // 14
    "Block must be defined and cursor must be in the block",               // 15
    "Attempted text recovery backup was unsuccessful",                     // 16
    "File no longer exists",                                               // 17
    "Maximum clipboard buffer size = 32K.  Operation cancelled.",          // 18
    "Block needs to be visible in current window for Cut/Copy operations", // 19
    "Cursor must be outside block for direct block copy",                  // 20
    "No text available on Clipboard",                                      // 21
    kSpare,                                                                // 22
    kSpare,                                                                // 23
    "Parenthesis Check must start from a [ { ( or",                        // 24
    "Matching parenthesis not found",                                      // 25
    "No mismatched parentheses/quotes found in",                           // 26
    "You need to restart Quorvane to activate new language definitions or edits. "
    "Language =",                                                                       // 27
    "String not found. Search string =",                                                // 28
    "Cannot auto-save when in Tree-Trim/Charting mode",                                 // 29
    "No more UNDOs available",                                                          // 30
    "UNDO operations not possible for closed edit files.  Number of Undos skipped =",   // 31
    "No Help provided for this topic",                                                  // 32
    "File already exists :",                                                            // 33
    "A valid file name has not been selected :",                                        // 34
    "Existing backup file locked :",                                                    // 35
    "Unable to create new backup file :",                                               // 36
    "Block Copy/Cut/Paste/Delete operations not allowed in tree-trim mode",             // 37
    "Reference files are locked into tree-trim mode :",                                 // 38
    "Edit operations not allowed to reference files",                                   // 39
    "Unable to create file :",                                                          // 40
    "Image on Clipboard",                                                               // 41
    "Text on Clipboard :",                                                              // 42
    "Clipboard empty",                                                                  // 43
    kSpare,                                                                             // 44
    kSpare,                                                                             // 45
    "Current file not a HTML file",                                                     // 46
    "Unmatched HTML tag",                                                               // 47
    "Lines to be processed need to be blocked",                                         // 48
    "Tag mismatch : Un- or mis-matched HTML tag blocked",                               // 49
    kSpare,                                                                             // 50
    kSpare,                                                                             // 51
    kSpare,                                                                             // 52
    kSpare,                                                                             // 53
    kSpare,                                                                             // 54
    "No library reference file defined for this file type :",                           // 55
    "Clipboaard contains illegal Hex RGB code or color name :",                         // 56
    "Clipboard does not contain a special HTML code or character :",                    // 57
    "No special character defined. Nothing saved.",                                     // 58
    "Autowrap of lines greater than 255 characters : lines",                            // 59
    "Only Terminal and MS Linedraw fonts support treeing.  Current font :",             // 60
    "Current session settings have been saved as the new default settings.",            // 61
    "Quorvane needs a web browser for its Help system and to preview HTML edit files.", // 62
    "Not possible for a HTML file (select from 3 standard colour schemes).",            // 63
    "Current browser",                                                                  // 64
    "The provided MS Linedraw font (lindraw.ttf) needs to be installed",                // 65
    "Maximum file size = 65,535 lines.  Operation cancelled.",                          // 66
    kSpare,                                                                             // 67
};

// Valid numbers run from 0 to kMessageCount - 1. Both -1 and 68 give 0, the undefined error, while
// 67 is still accepted. Indexing a std::array with [] does no range check of its own, so lookups
// in the table go through here.
int EntryIndex(int index) {
  return index >= 0 && index < kMessageCount ? index : 0;
}

// Shared path of ShowWarning and ShowInformation, which differ just in the kind of box they ask
// for.
void Show(BoxKind kind, int index, std::string_view detail) {
  const int entry = EntryIndex(index);
  // Stores the corrected number, not the one passed in: a call with 500 leaves 0 here. It is set
  // before the box is opened, so it already holds this message while Box runs.
  Session.LastMessageIndex = entry;
  // The table holds constant views, so the text is copied into a string of its own before the
  // detail is added.
  std::string text(kMessages[entry]);
  // Nothing is put between the two parts. Several entries end in "=", ":" or an unfinished phrase
  // such as "not found in", and the detail completes them, so a caller that wants a space has to
  // begin the detail with one: entry 28 with " abc" ends in "Search string = abc".
  text += detail;
  // The box also receives the entry number, the same one that was stored in the session, so text
  // and number agree even after a bad index.
  TheDialogs().Box(kind, BoxButtons::Ok, text, entry);
}

} // namespace

// Returns the bare text and leaves Session.LastMessageIndex alone. The view points at a string
// literal, which lives as long as the program, so callers may keep it without copying.
std::string_view MessageText(int index) {
  return kMessages[EntryIndex(index)];
}

// An omitted detail is an empty view and adds nothing, so the entry is shown as it stands in the
// table.
void ShowWarning(int index, std::string_view detail) {
  Show(BoxKind::Warning, index, detail);
}

void ShowInformation(int index, std::string_view detail) {
  Show(BoxKind::Information, index, detail);
}
