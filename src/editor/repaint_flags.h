// The bits of the repaint request a command leaves in Session.RepaintFlags.
#pragma once

#include <cstdint>

inline constexpr uint8_t kRepaintRebuild = 1 << 1;   // rebuild the row cache
inline constexpr uint8_t kRepaintDraw = 1 << 2;      // draw the rows
inline constexpr uint8_t kRepaintCursorRow = 1 << 3; // rebuild and draw the cursor row only
inline constexpr uint8_t kRepaintMargin = 1 << 4;    // draw the margin too
inline constexpr uint8_t kRepaintPlaceCursor = 1 << 5;

// The common requests.
inline constexpr uint8_t kRepaintAll =
    kRepaintRebuild | kRepaintDraw | kRepaintMargin | kRepaintPlaceCursor;                     // 54
inline constexpr uint8_t kRepaintCursorLine = kRepaintAll | kRepaintCursorRow;                 // 62
inline constexpr uint8_t kRepaintRedraw = kRepaintDraw | kRepaintMargin | kRepaintPlaceCursor; // 52
