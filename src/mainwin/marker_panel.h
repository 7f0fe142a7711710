// The jump-to marker panel: nine marker rows, setting a marker at the cursor and jumping to one.
#pragma once

#include <string>
#include <string_view>

class Form;

// Creates the panel for the session (a second call renews it, every row undefined).
void CreateMarkerPanel();
// The panel "pnlMarker": lstMarkers (row i for marker i + 1; a click jumps to the selected row's
// marker, a right click sets it at the cursor), chkJDLabels, cmdJUJUUpdate, cmdJRJRResize and
// cmdJCJCHideOpts.
Form& MarkerPanel();

// The row a marker shows: " " + number + " " + the file name cut or padded to 12 characters, "L"
// and the line number padded to 7, then the description. An empty name and description give the
// undefined row " n ..Undef".
std::string MarkerRowText(int index, std::string_view fileName, int lineNo,
                          std::string_view description);
// Writes row index (0..8): a non-empty text defines the marker from its table entry, flagging its
// line; an empty text clears the marker. An index of 9 or more does nothing.
void SetMarkerRow(int index, const std::string& text);
// Sets marker index at the active window's cursor, asking for its description when the
// descriptor dialogue is on.
void DefineMarker(int index);
// Jumps to marker index, or warns why it cannot.
void JumpToMarkerRow(int index);
// "JU": every defined row takes its marker line's current number; a row or marker left without
// the other is cleared.
void UpdateMarkerRows();
// Binds "FI", "JC", "JD", "JR" and "JU".
void InstallMarkerCommands();
