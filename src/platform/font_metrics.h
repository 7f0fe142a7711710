// The cell size of a fixed-pitch font: the width of a character and the height of a line.
#pragma once

#include <string>
#include <vector>

// What a font declares of its character widths.
enum class FontPitch { Default, Fixed, Variable };

struct FontSpec {
  std::string Name = "Terminal";
  int Size = 9; // points
  bool Bold = false;
  FontPitch Pitch = FontPitch::Default;
};

struct CellSize {
  int CharWidth = 8;
  int LineHeight = 16;
};

class FontMetrics {
public:
  virtual ~FontMetrics() = default;
  virtual CellSize Measure(const FontSpec& font) = 0;
  // The names of the installed font families, sorted; the logical names "Terminal" and
  // "MS LineDraw" and the "Arial" the HTML tools start on are always among them.
  virtual std::vector<std::string> InstalledFonts() = 0;
};

// The font metrics in use: headless ones (8 by 16 for every font) until a front end installs its
// own.
FontMetrics& TheFontMetrics();
void InstallFontMetrics(FontMetrics* metrics);
