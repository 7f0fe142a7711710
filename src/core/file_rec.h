// The edit state of one open file, embedded in its edit window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/cursor_line.h"
#include "core/row_rec.h"

struct LineRec;

inline constexpr uint8_t kFileKindOrdinary = 0;
inline constexpr uint8_t kFileKindReference = 5;
inline constexpr uint8_t kTreedYes = 255;
inline constexpr int kMaxLineCount = 65535;

// How a file's text is held on disk; inside it is always 437 bytes.
enum class TextEncoding : uint8_t { Utf8, Cp437 };

struct FileRec {
  std::vector<RowRec> RowCache; // one record per text row shown, top row first
  std::string FileName;         // full path; empty for a new unsaved file
  uint8_t FileKind = kFileKindOrdinary;
  uint8_t TrimLevel = 0;
  uint8_t Treed = 0;
  uint8_t TreedBeforeTrim = 0;
  uint8_t RightMapColumn = 0;
  uint8_t Modified = 0;
  bool CrLfEnds = false; // saved with CR LF line ends: the file was read with a CR line end
  TextEncoding Encoding = TextEncoding::Utf8; // what the next save writes
  bool ByteOrderMark = false;                 // a UTF-8 file that began with one keeps it
  int32_t TextLeft = 0;
  int32_t ChartWidth = 640;
  void* ChartBox = nullptr; // the chart's list or memo while a chart is shown
  uint8_t ChartBoxIsList = 0;
  uint8_t CaretState = 0;
  int32_t CaretWidth = 2;
  int32_t CursorRow = 1;
  int32_t CursorCol = 1;
  int32_t RowsVisible = 25;
  int32_t ColsVisible = 80;
  int32_t LineHeight = 16;
  int32_t CharWidth = 8;
  CursorField<uint16_t> CurLineNo{1}; // the number of CurLine
  uint16_t LineCount = 0;
  double DirtySince = 0; // time of the first unsaved change; 0 = none
  LineRec* TopLine = nullptr;
  CursorField<LineRec*> CurLine{nullptr};
  int32_t LeftCol = 1;
  uint8_t TextAttrCopy = 0;
  uint8_t ChartAttr = 0;
  uint8_t TextAttr = 0xB0; // yellow on black
  uint8_t BlankAttr = 0xB0;
  uint8_t BlockAttr = 0x0B;
  uint8_t TreeAttr = 0xE0;
  uint8_t MapAttr = 0x70;
  uint8_t ExtraAttr = 0;
};
