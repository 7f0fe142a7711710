// The refusals that edits share: tree-trim mode and reference files.
#pragma once

class EditWindow;

inline constexpr int kMessageTrimMode = 1;       // "Not allowed while in Tree-Trim/Charting mode"
inline constexpr int kMessageReferenceFile = 39; // "Edit operations not allowed to reference files"

// Each shows its message and answers true when the window refuses the edit.
bool RefusedInTrimMode(const EditWindow& window);
bool RefusedInReferenceFile(const EditWindow& window);
