// Window mode commands of one edit window: cross-hair, tab line, dots, colour markers, go-to.
#pragma once

class EditWindow;

void CrossHairCommand(EditWindow& window, bool plain);           // "CH"
void TabLineCommand(EditWindow& window, bool plain);             // "cT"
void RedDotsCommand(EditWindow& window, bool plain);             // "aR"
void GoldDotsCommand(EditWindow& window, bool plain);            // "aJ"
void RemoveColourMarkersCommand(EditWindow& window, bool plain); // "cD"
void GoToLineCommand(EditWindow& window, bool plain);            // "cL"
void GoToColumnCommand(EditWindow& window, bool plain);          // "cO"
void FontCommand(EditWindow& window, bool plain);                // "cF"
void LineSpacingWiderCommand(EditWindow& window, bool plain);    // "YL", the spin button's up arrow
void LineSpacingNarrowerCommand(EditWindow& window, bool plain); // "XL", its down arrow
