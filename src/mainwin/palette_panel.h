// The palette panel pnlColour: the colours of the active window's screen areas and of its group.
#pragma once

#include <cstdint>

#include "platform/form.h"

class EditWindow;

enum class PaletteArea { Text, Treeing, Block, EndOfFile };

class PalettePanel {
public:
  PalettePanel();

  Form Window{"pnlColour", "Window Colour Select"};
  Control& Text;      // rdoOXText "Text"
  Control& Treeing;   // rdoOTTreeing "Treeing"
  Control& Block;     // rdoOBBlock "Block"
  Control& EndOfFile; // rdoOEEndOfFile "End of file"
  // ColorGrid1: row N is palette colour N; a click picks the foreground, a right click the
  // background.
  Control& Grid;
  Control& Preview; // lblPreview "Preview"
  Control& Tree1;   // shpTree1, shpTree2: the treeing colour
  Control& Tree2;
  Control& Map1; // shpMap1, shpMap2: the right-mapping colour
  Control& Map2;
  Control& EofShape; // lblEndOfFile "end of file"
  Control& Apply;    // cmdOAApply "&Apply"
  Control& Restore;  // cmdODRestoreDefault "&Restore Default"
  Control& Close;    // cmdOCClose "&Close"

  PaletteArea Area = PaletteArea::Text;
  uint8_t GridFg = 0;
  uint8_t GridBg = 0;

  // Puts the window's current colours of area into the grid and the preview.
  void SelectArea(EditWindow& window, PaletteArea area);
  // "&Apply": the grid's colours become the area's, in the window and in its group.
  void ApplyGrid(EditWindow& window);
  // "&Restore Default": the group's colours come back into the window.
  void RestoreDefault(EditWindow& window);

private:
  void ShowPreview();
};

// The session's one panel, made at start-up.
void CreatePalettePanel();
PalettePanel& ThePalettePanel();

// Binds "cW" (show or hide the panel, "Text" selected when shown), "OX", "OT", "OB", "OE" (the
// areas), "OA", "OD" and "OC".
void InstallPaletteCommands();
