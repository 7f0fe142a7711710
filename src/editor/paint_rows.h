// Drawing rows of the row cache onto a canvas, one text-out per attribute run.
#pragma once

#include "editor/draw_row.h"
#include "editor/view_units.h"

class Canvas;
class EditWindow;

// Draws one row's drawing at canvas row `row`; text cells count from the window's TextLeft.
void PaintRowDrawing(const EditWindow& window, const RowDrawing& drawing, ScreenRow row,
                     Canvas& canvas);
// Draws rows first..last of the window, rows past the cache as the blank area.
void PaintRows(const EditWindow& window, ScreenRow first, ScreenRow last, bool withMargin,
               Canvas& canvas);
