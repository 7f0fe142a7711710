// What one edit window shows of treeing and tree-trim mode: its panels, boxes and buttons.
#pragma once

#include <string>

// The margin information box txtTreeLine.
struct TreeInfoBox {
  bool Visible = false;
  std::string Text;
  int X = 0;
  int Y = 0;
  int Width = 200;
};

struct TreeWindowState {
  int LanguageIndex = -1;            // entry of LanguageDefList, -1 while none is assigned
  std::string FontName = "Terminal"; // the window font, which treeing checks
  std::string TreePanel = "UnTreed"; // caption of pnlFDTree
  bool TreePanelGreen = false;       // pnlFDTree in tree-trim colours, else the button face
  bool SpacersShown = true;          // chkZSTTrimSpace
  bool TrimPanelShown = false;       // pnlTTrim with its level buttons
  bool LineSpacePanelShown = true;   // pnlLineSpace, hidden in tree-trim mode
  bool InsertPanelShown = true;      // pnlINInsOvr, hidden in tree-trim mode
  bool TrimMenuChecked = false;      // the "Tree-Trim mode" menu item
  bool TrimButtonDown = false;       // spdATTreeTrim
  std::string LevelLabel;            // lbllevels: the number of levels shown
  TreeInfoBox InfoBox;
};
