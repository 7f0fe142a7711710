// One shown row of an edit window: the line it shows and its colour runs.
#pragma once

#include <cstdint>

struct LineRec;

inline constexpr int kMaxRuns = 50;

// Attribute runs of a row: run i covers the columns after EndCol[i-1] up to EndCol[i].
struct RowRuns {
  uint8_t Count = 0;
  uint8_t Attr[kMaxRuns] = {};
  uint8_t EndCol[kMaxRuns] = {};
};

struct RowRec {
  LineRec* Line = nullptr;
  uint8_t FirstCol = 0; // first column with a character other than a space or 174..218; 0 if blank
  uint8_t LastCol = 0;
  uint16_t LineNo = 0;
  uint8_t Marker = 0;     // jump-to marker set on this line, 0 = none
  uint8_t TrimBelow = 0;  // deepest tree level hidden below this row
  uint8_t TrimHidden = 0; // 1 = lines are hidden directly above
  RowRuns Runs;
};
