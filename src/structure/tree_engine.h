// The treeing engine: draws a file's block structure into its indentation, or computes the
// tree levels tree-trim mode shows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct FileRec;

// 0 draws line by line (F4); 1 draws block style, where only the last statement of a sibling
// group keeps its corner and connector. Kept until set again.
extern uint8_t BlockTreeStyle;

// What a pass asks of the window around the file.
struct TreeOutcome {
  bool Done = false;         // false: no valid language (or mode), the file is unchanged
  std::string TreePanel;     // the new caption of the treed-status panel; empty: unchanged
  bool FontReplaced = false; // the window font cannot show the tree (message 60 was shown)
};

// The engine's one entry. mode: 't' tree and repaint, 'T' tree, 'u' untree and repaint,
// 'U' untree, 's' leave the tree-trim level notes, 'X' remove them (needs no language).
// languageIndex is the window's entry of LanguageDefList, fontName the window font.
TreeOutcome TreeFile(FileRec& file, int languageIndex, std::string_view fontName, char mode);

// Whether a font shows treeing: only the OEM line-drawing fonts ("Terminal", "MS LineDraw") have
// its glyphs, so the name must begin with "term" or "ms l", in either case.
bool FontTrees(std::string_view fontName);

// Mode 'u' with the record of the file's own type: what a save of a treed file installs as its
// untree step.
void UntreeFile(FileRec& file);
