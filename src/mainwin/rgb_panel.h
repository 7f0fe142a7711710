// The RGB colour lookup panel pnlColSel: a foreground and a background colour by value or name,
// traded with the clipboard as "#RRGGBB" codes or colour names.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/form.h"

class RgbPanel {
public:
  RgbPanel();

  // One of the two colours and the controls that show it; Tag is "FG" or "BG".
  struct Side {
    std::string Tag;
    std::array<uint8_t, 3> Value{}; // red, green, blue
    size_t NameIndex = 0;           // the pair of the colour name list shown; 0 for none
    Control* Fields[3] = {};        // txtFGRed, txtFGGreen, txtFGBlue
    Control* Name = nullptr;        // txtFGName
    Control* Manual = nullptr;      // chkFGManual "Manual FG settings"
    Control* Hex = nullptr;         // chkFGHex "Hex codes"
    Control* Shape = nullptr;       // shpFGMonitor: the colour as the monitor shows it
  };

  Form Window{"pnlColSel", "RGB colour lookup"};
  Side Fg;
  Side Bg;

  // The colour's six hexadecimal digits.
  static std::string HexOf(const Side& side);
  // What "&Save RGB" puts on the clipboard: "#" and the three fields as shown.
  static std::string CodeOf(const Side& side);
  // Sets a colour as a change of its values does: the manual check box is set.
  void SetColour(Side& side, std::array<uint8_t, 3> value);
  // "&Load RGB": the first line of the clipboard text as a code or a colour name.
  void LoadFromClipboard(Side& side);
  // Resets both colours to the start: yellow on gray, hexadecimal digits shown.
  void Reset();
  // Shows both colours again, with the names of the list as loaded now.
  void Redisplay();

private:
  void AddSide(Side& side, const std::string& tag, int left);
  void Show(Side& side);
  void StepValue(Side& side, int which, int step);
  // A value typed into a field, taken when the field is left or Enter is pressed in it.
  void TypedValue(Side& side, int which);
  void StepName(Side& side, int step);
  void PickGrid(Side& side);
};

// The session's one panel, made at start-up.
void CreateRgbPanel();
RgbPanel& TheRgbPanel();
// "HH": shows or hides the panel.
void ToggleRgbPanel();
