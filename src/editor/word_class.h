// Character classes of the word commands and the column searches built on them.
#pragma once

#include <cstdint>

struct LineRec;

// Blank: the space and the line-drawing characters 179..196.
bool IsBlankChar(uint8_t c);
// Word: ! # $ % & . 0-9 @ A-Z \ ^ _ a-z.
bool IsWordChar(uint8_t c);
// The character at col, a space beyond the end of the line.
uint8_t CharOf(const LineRec* line, int col);
// One past the last non-blank character; 1 on a blank line; at most 255.
int EndOfTextColumn(const LineRec* line);
// Where a word-left step from col lands: the first character of the run before it.
int WordStartLeftOf(const LineRec* line, int col);
// The next word character right of col after the run col stands in; 0 when the line has none.
int NextWordColumn(const LineRec* line, int col);
