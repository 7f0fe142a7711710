// The quote and parenthesis span of the cursor line and the check of the line or enclosing block.
#pragma once

class EditWindow;

// Finds the partner of the bracket, quote or bar at or right of the cursor, moves the cursor to
// the pair's start and shows the pair under the found-text label, with a box at the cursor.
void QuoteSpanCommand(EditWindow& window, bool plain);
// Checks that every bracket and quote of the cursor line, or of each line of the block around the
// cursor (its columns only for a rectangle), closes on its own line; the first one that does not
// gets the cursor and the label while its box is shown.
void QuoteCheckCommand(EditWindow& window, bool plain);
