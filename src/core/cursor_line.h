// The cursor line of a file and its number, which change together through SetCursorLine only.
#pragma once

#include <cstdint>

struct FileRec;
struct LineRec;

// Moves the cursor of file to line, whose number in the file is lineNo (1 for none).
void SetCursorLine(FileRec& file, LineRec* line, int lineNo);
// Counts the cursor line's number afresh after lines above it came or went.
void RenumberCursorLine(FileRec& file);

// A field of the cursor that reads like the plain value it holds; only SetCursorLine writes it,
// so that the line and its number can never disagree.
template <typename T> class CursorField {
public:
  constexpr explicit CursorField(T value) : value_(value) {}
  CursorField(const CursorField&) = default;
  constexpr operator T() const { return value_; }
  constexpr T operator->() const { return value_; }

private:
  CursorField& operator=(const CursorField&) = default;
  friend void SetCursorLine(FileRec& file, LineRec* line, int lineNo);
  T value_;
};
