// The treeing engine: draws a file's block structure into its indentation, or computes the
// tree levels tree-trim mode shows.
#include "structure/tree_engine.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "core/file_rec.h"
#include "core/line_store.h"
#include "core/message_table.h"
#include "core/session_options.h"
#include "structure/language_list.h"
#include "structure/line_classifier.h"
#include "structure/tree_chars.h"

uint8_t BlockTreeStyle = 0;

namespace {

constexpr int kMessageFontCannotTree = 60;
constexpr uint8_t kRepaintAll = 54;
constexpr uint8_t kMaxLevel = 255;

struct TreeRange {
  LineRec* First = nullptr;
  LineRec* Last = nullptr;
  bool Block = false;
};

// A marked, shown block with both ends in column 1 that holds the cursor line limits the pass to
// its lines; otherwise the whole file is processed.
TreeRange RangeOf(const FileRec& file) {
  // The whole file's last line is found by the first pass.
  TreeRange whole{FirstLine(file), nullptr, false};
  if (Session.BlockHidden || Session.BlockBeginLine == nullptr || Session.BlockEndLine == nullptr ||
      Session.BlockBeginCol != 1 || Session.BlockEndCol != 1 || file.CurLine == nullptr ||
      (file.CurLine->Flags & kFlagInBlock) == 0)
    return whole;
  LineRec* last = Session.BlockRect ? Session.BlockEndLine : Session.BlockEndLine->Prev;
  if (last == nullptr) return whole;
  // The block ends must lie in this file, begin before end.
  for (LineRec* line = Session.BlockBeginLine; line != nullptr; line = line->Next) {
    if (line == last) {
      for (LineRec* up = line; up != nullptr; up = up->Prev)
        if (up == file.CurLine) return {Session.BlockBeginLine, last, true};
      return whole;
    }
  }
  return whole;
}

// Every character with the tree characters taken as blanks.
constexpr auto kTreeAsBlank = [] {
  std::array<uint8_t, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[c] = IsTreeChar(static_cast<uint8_t>(c)) ? ' ' : c;
  return table;
}();

// Tree characters are all above 127 and the text after the indent seldom holds one: a test
// eight bytes at a time finds out before any byte is rewritten.
bool HasHighByte(const uint8_t* text, int count) {
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  uint64_t high = 0;
  int j = 0;
  for (; j + 8 <= count; j += 8) {
    uint64_t word;
    std::memcpy(&word, text + j, sizeof word);
    high |= word;
  }
  for (; j < count; ++j)
    high |= text[j];
  return (high & kHighBits) != 0;
}

// The number of leading bytes of text[0..end) that are blanks or tree characters; treeInIndent
// tells whether a tree character was among them. Indents are mostly plain spaces, skipped eight at
// a time; a treed indent is looked at byte by byte.
int BlankPrefix(const uint8_t* text, int end, bool& treeInIndent) {
  constexpr uint64_t kEightSpaces = 0x2020202020202020ULL;
  int i = 0;
  while (i < end) {
    if (i + 8 <= end) {
      uint64_t word;
      std::memcpy(&word, text + i, sizeof word);
      if (word == kEightSpaces) {
        i += 8;
        continue;
      }
    }
    for (const int stretch = std::min(end, i + 8); i < stretch; ++i) {
      const uint8_t c = text[i];
      if (c == ' ') continue;
      if (kTreeAsBlank[c] != ' ') return i;
      treeInIndent = true;
    }
  }
  return i;
}

// Finds the line's indent column and, in all modes but 's', blanks its tree characters up to
// any 255. stopped tells whether the line holds a 255 where the scan ended.
int ScanIndent(LineRec* line, char mode, bool& stopped) {
  uint8_t* text = line->Text + 1;
  const int length = Length(line);
  const void* stop = std::memchr(text, kTreeStop, static_cast<size_t>(length));
  const int end =
      stop == nullptr ? length : static_cast<int>(static_cast<const uint8_t*>(stop) - text);
  stopped = stop != nullptr;
  bool treeInIndent = false;
  const int i = BlankPrefix(text, end, treeInIndent);
  const int indent = i < end ? i + 1 : (stopped ? end + 1 : 0);
  if (mode == 's') return indent;
  bool blanked = treeInIndent;
  if (treeInIndent) std::memset(text, ' ', static_cast<size_t>(i));
  if (HasHighByte(text + i, end - i))
    for (int j = i; j < end; ++j) {
      blanked = blanked || kTreeAsBlank[text[j]] != text[j];
      text[j] = kTreeAsBlank[text[j]];
    }
  // The blanks treeing padded a line with go again, so that an untreed line is as it was loaded.
  if ((mode == 'u' || mode == 'U') && blanked && !stopped) {
    int len = length;
    while (len > 0 && text[len - 1] == ' ')
      --len;
    SetLength(line, len);
  }
  return indent;
}

// Returns whether any line of the range holds a 255. Untreeing only blanks: it draws nothing, so
// its lines need no class.
bool Pass1(TreeRange& range, const TreeLanguage& lang, char mode) {
  LineClassifier classifier(lang);
  const bool untree = mode == 'u' || mode == 'U';
  bool any255 = false;
  for (LineRec* line = range.First;; line = line->Next) {
    LineNote* note = PushNote(line);
    bool stopped = false;
    const int indent = ScanIndent(line, mode, stopped);
    any255 = any255 || stopped;
    note->Kind = static_cast<uint8_t>(indent == 0 ? 0 : Length(line));
    const LineClass cls = untree ? kClassSpacer : classifier.Classify(line, indent);
    if (cls == kClassStatement) {
      note->D0 = static_cast<uint8_t>(indent);
      note->D1 = static_cast<uint8_t>(indent);
    } else {
      note->D1 = cls;
    }
    if (line == range.Last || line->Next == nullptr) {
      range.Last = line;
      return any255;
    }
  }
}

// Lengthens a line with blanks so that column col exists.
bool PadTo(LineRec* line, int col) {
  if (Length(line) >= col) return true;
  if (col > line->Capacity && !EnsureCapacity(line, col, true)) return false;
  for (int c = Length(line) + 1; c <= col; ++c)
    CharAt(line, c) = ' ';
  SetLength(line, col);
  return true;
}

// Draws the branch from P (sibling or parent) down to the statement line at column b.
bool DrawBranch(LineRec* p, LineRec* line, int b, int indent, bool any255) {
  if (Length(p) >= b && CharAt(p, b) == kTreeCorner) CharAt(p, b) = kTreeTee;
  for (LineRec* between = p->Next; between != line; between = between->Next) {
    // Untreeing stops at a 255, so nothing may be drawn after one.
    if (any255 && std::memchr(between->Text + 1, kTreeStop,
                              static_cast<size_t>(std::min(Length(between), b))) != nullptr)
      continue;
    if (!PadTo(between, b)) return false;
    const bool dash = Length(between) > b && CharAt(between, b + 1) == kTreeDash;
    uint8_t& c = CharAt(between, b);
    if (c == ' ' || c == kTreeCorner) c = dash ? kTreeTee : kTreeBar;
  }
  if (b < indent) {
    CharAt(line, b) = kTreeCorner;
    for (int col = b + 1; col < indent; ++col)
      CharAt(line, col) = kTreeDash;
  }
  return true;
}

// Gives each line its level. The nearest line above a statement whose indent is at most its own
// is its sibling (same indent) or parent; a stack of the open statements with rising indents
// always holds that line, so each line is found without walking back over the file.
void Pass2(const TreeRange& range, char mode, bool any255) {
  struct Open {
    int Indent;
    LineRec* Line;
  };
  std::vector<Open> open;
  int level = 1;
  for (LineRec* line = range.First;; line = line->Next) {
    LineNote* note = line->Notes;
    const int indent = note->D0;
    if (indent > 0) {
      while (!open.empty() && open.back().Indent > indent)
        open.pop_back();
      int branch = indent;
      level = 1;
      if (!open.empty()) {
        const LineNote* found = open.back().Line->Notes;
        if (open.back().Indent == indent) {
          branch = found->D1;
          level = found->D2;
        } else {
          branch = open.back().Indent;
          level = std::min<int>(found->D2 + 1, kMaxLevel);
        }
        if (level > 1 && mode != 's' && !DrawBranch(open.back().Line, line, branch, indent, any255))
          return;
        if (open.back().Indent == indent) open.pop_back();
      }
      note->D1 = static_cast<uint8_t>(branch);
      note->D2 = static_cast<uint8_t>(level);
      open.push_back({indent, line});
    } else if (note->D1 == kClassContinuation) {
      note->D2 = static_cast<uint8_t>(level);
      note->D1 = 0;
    } else if (note->D1 == kClassDeeper) {
      note->D2 = static_cast<uint8_t>(std::min<int>(level + 1, kMaxLevel));
      note->D1 = 0;
    } else {
      note->D2 = 0;
    }
    if (line == range.Last) break;
  }
}

// Block style: a statement whose branch shows a tee is not the last of its siblings, so it keeps
// a bare bar.
void ToBlockStyle(LineRec* line, int indent) {
  for (int col = std::min(indent - 1, Length(line)); col >= 1; --col) {
    const uint8_t c = CharAt(line, col);
    if (c != kTreeBar && c != kTreeCorner && c != kTreeTee) continue;
    if (c == kTreeTee) {
      CharAt(line, col) = kTreeBar;
      for (int dash = col + 1; dash < indent; ++dash)
        if (CharAt(line, dash) == kTreeDash) CharAt(line, dash) = ' ';
    }
    return;
  }
}

// Walks the range upwards; returns the deepest level found.
int Pass3(const TreeRange& range, char mode) {
  int maxLevel = 0;
  int level = 1;
  const bool blockStyle = BlockTreeStyle == 1 && (mode == 't' || mode == 'T');
  for (LineRec* line = range.Last;; line = line->Prev) {
    maxLevel = std::max(maxLevel, level);
    LineNote* note = line->Notes;
    const bool first = line == range.First;
    if (mode == 's') {
      if (note->D2 != 0) {
        note->Kind = kNoteTreeLevel;
        level = note->D2;
      } else {
        note->Kind = kNoteTreeSpacer;
        note->D2 = static_cast<uint8_t>(level);
      }
      note->D1 = 0;
    } else {
      level = note->D2;
      if (blockStyle && note->D0 > 0) ToBlockStyle(line, note->D0);
      PopNote(line);
    }
    if (first) break;
  }
  // The first line's own level counts too: a deeper first line would otherwise be hidden at
  // "all levels".
  return std::max(maxLevel, level);
}

bool IsLevelNote(const LineNote* note) {
  return note->Kind == kNoteTreeLevel || note->Kind == kNoteTreeSpacer;
}

// Colour notes recomputed while the mode was on may lie above the level note: they are lifted
// off and put back in their order, so that only the level note goes.
void RemoveLevelNote(LineRec* line) {
  LineNote lifted[8];
  int count = 0;
  while (line->Notes != nullptr && !IsLevelNote(line->Notes) && count < 8) {
    lifted[count++] = *line->Notes;
    PopNote(line);
  }
  if (line->Notes != nullptr && IsLevelNote(line->Notes)) PopNote(line);
  while (count > 0) {
    const LineNote& kept = lifted[--count];
    LineNote* note = PushNote(line);
    note->D0 = kept.D0;
    note->D1 = kept.D1;
    note->D2 = kept.D2;
    note->Kind = kept.Kind;
  }
}

void RemoveLevelNotes(FileRec& file) {
  for (LineRec* line = FirstLine(file); line != nullptr; line = line->Next)
    if (line->Notes != nullptr) RemoveLevelNote(line);
}

} // namespace

bool FontTrees(std::string_view fontName) {
  return fontName.size() >= 4 && (strncasecmp(fontName.data(), "term", 4) == 0 ||
                                  strncasecmp(fontName.data(), "ms l", 4) == 0);
}

TreeOutcome TreeFile(FileRec& file, int languageIndex, std::string_view fontName, char mode) {
  TreeOutcome outcome;
  if (file.TopLine == nullptr) return outcome;
  if (mode == 'X') {
    RemoveLevelNotes(file);
    outcome.Done = true;
    return outcome;
  }
  if (mode != 't' && mode != 'T' && mode != 'u' && mode != 'U' && mode != 's') return outcome;
  const LanguageDef* def = LanguageAt(languageIndex);
  if (def == nullptr) return outcome;
  outcome.Done = true;

  const TreeLanguage lang(*def);
  TreeRange range = RangeOf(file);
  const bool any255 = Pass1(range, lang, mode);
  const bool untree = mode == 'u' || mode == 'U';
  if (!untree) Pass2(range, mode, any255);
  const int maxLevel = Pass3(range, mode);

  if (mode == 's') {
    file.Treed = file.TrimLevel = static_cast<uint8_t>(maxLevel);
    return outcome;
  }
  if (range.Block) {
    outcome.TreePanel = "  Treed";
    file.Treed = kTreedYes;
  }
  file.RightMapColumn = 0;
  file.Modified = 1;
  if (untree) {
    if (!range.Block) {
      file.Treed = file.TrimLevel = 0;
      outcome.TreePanel = "  UnTreed ";
    }
  } else {
    if (!FontTrees(fontName)) {
      ShowWarning(kMessageFontCannotTree, fontName);
      outcome.FontReplaced = true;
    }
    file.TrimLevel = 0;
    if (!range.Block) {
      file.Treed = static_cast<uint8_t>(maxLevel);
      outcome.TreePanel = "Treed " + std::to_string(maxLevel);
    }
  }
  if (mode == 't' || mode == 'u') Session.RepaintFlags = kRepaintAll;
  return outcome;
}

void UntreeFile(FileRec& file) {
  TreeFile(file, FindLanguage(file.FileName), {}, 'u');
}
