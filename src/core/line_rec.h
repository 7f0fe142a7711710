// One text line of the line store and the small annotations hung on it.
#pragma once

#include <cstdint>
#include <string_view>

// An annotation of a line: colour spans (kinds 252, 253) and tree data (kinds 254, 255).
struct LineNote {
  LineNote* Next = nullptr;
  uint8_t D0 = 0;
  uint8_t D1 = 0;
  uint8_t D2 = 0;
  uint8_t Kind = 0;
};

inline constexpr uint8_t kNoteColourToEnd = 253;
inline constexpr uint8_t kNoteColourSpan = 252;
inline constexpr uint8_t kNoteTreeLevel = 254;
inline constexpr uint8_t kNoteTreeSpacer = 255;

inline constexpr uint16_t kFlagMarker = 0x8000;
inline constexpr uint16_t kFlagInBlock = 0x4000;
inline constexpr uint16_t kFlagNoteBits = 0x0FFF;

inline constexpr int kMaxLineLength = 255;

// A line of at most 255 single-byte characters. Text[0] is the length, Text[1..Capacity] the
// characters; bytes past the length hold spaces. The record is 40 bytes: keep it that way, the
// per-line memory budget of large files depends on it.
struct LineRec {
  LineRec* Next = nullptr;
  LineRec* Prev = nullptr;
  uint8_t* Text = nullptr;
  LineNote* Notes = nullptr;
  int32_t Capacity = 0;
  uint16_t Flags = 0;
  uint8_t ChangeState = 0; // 0 unchanged, 1 inserted, 2 edited
  uint8_t Colour = 0;      // 0 = the window's text attribute
};

inline int Length(const LineRec* line) { return line->Text[0]; }
inline void SetLength(LineRec* line, int len) { line->Text[0] = static_cast<uint8_t>(len); }
// Column col (1-based) of the line's buffer.
inline uint8_t& CharAt(LineRec* line, int col) { return line->Text[col]; }
inline uint8_t CharAt(const LineRec* line, int col) { return line->Text[col]; }
inline std::string_view TextOf(const LineRec* line) {
  return {reinterpret_cast<const char*>(line->Text + 1), static_cast<size_t>(line->Text[0])};
}
