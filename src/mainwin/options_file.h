// The options file "paramsl.ssu": its lines read into settings, and settings written back.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/screen_attr.h"

// Everything the options file carries. Indexes of KindAttr follow DisplayGroup; LineSpacing is in
// the session's slot order (design, HTML, language, misc).
struct OptionsSettings {
  std::string Flags = std::string(16, 'Y');
  int TabWidth = 4;
  int SaveTimeMinutes = 0;
  int RecoveryLimit = 5000;
  std::string DefaultFolder; // empty = none
  std::array<ScreenAttr, 4> KindAttr{};
  std::array<int, 4> LineSpacing{};
  std::vector<std::string> Developers;
  int DeveloperSelected = 0;            // 1-based, 0 = none
  std::string BrowserCommand = "nil";   // "nil" = no browser chosen
  std::string SessionDate;              // written to the date line
  std::vector<std::string> RecentFiles; // at most six
};

// What reading found: the settings, with defaults for every part that could not be read, and a
// description of each such part. Repair lists the lines (8, 10 to 13) that were unreadable, so
// that the next write replaces them even when the options are not saved.
struct OptionsRead {
  OptionsSettings Settings;
  std::vector<std::string> Problems;
  std::vector<int> Repair;
};

inline constexpr int kOptionsLine = 8;
inline constexpr int kFirstAttrLine = 10;
inline constexpr int kFirstFreeLine = 15; // the "=" lines, then the developer header

OptionsRead ReadOptionsLines(const std::vector<std::string>& lines);

// The file's new lines: diskLines as the file holds them now, with the developer section and what
// follows replaced, the line-spacing characters always rewritten, and line 8 and the attribute
// lines rewritten from settings when saveOptions is set (or when listed in repair). Missing
// header lines are supplied so that the result always reads back.
std::vector<std::string> BuildOptionsLines(std::vector<std::string> diskLines,
                                           const OptionsSettings& settings, bool saveOptions,
                                           const std::vector<int>& repair = {});

// The character that stores a line-spacing value. A value whose character would be a digit (2 to
// 11) would read back as part of the font size, and one above 209 does not fit in a byte: those
// are written as the nearest value the format holds (1 or 12, and 209).
char LineSpacingChar(int value);
// One display attribute record in text form, without the line-spacing character.
std::string AttrText(const ScreenAttr& attr);
