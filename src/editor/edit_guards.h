// The refusals that edits share: tree-trim mode, reference files and the line limit.
#pragma once

class EditWindow;

inline constexpr int kMessageTrimMode = 1;       // "Not allowed while in Tree-Trim/Charting mode"
inline constexpr int kMessageReferenceFile = 39; // "Edit operations not allowed to reference files"
inline constexpr int kMessageLineLimit = 66;     // "Maximum file size = 65,535 lines. ..."

// Each shows its message and answers true when the window refuses the edit.
bool RefusedInTrimMode(const EditWindow& window);
bool RefusedInReferenceFile(const EditWindow& window);
// An edit that would add added lines to the window's file and take it past 65,535 lines.
bool RefusedAtLineLimit(const EditWindow& window, int added);
