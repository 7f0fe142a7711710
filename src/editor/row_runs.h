// The colour attribute runs and the marker of one shown row.
#pragma once

#include "core/file_rec.h"
#include "core/line_rec.h"
#include "core/row_rec.h"

// Computes row.Runs and row.Marker for line (none: the blank area below the end of the file).
void BuildRowRuns(const FileRec& file, const LineRec* line, RowRec& row);
// First and last column with a character other than a space or 174..218; both 0 if none.
void FindTextColumns(const LineRec* line, RowRec& row);
