// Panning (Alt+Down, Alt+Up): the view splits at the cursor row and one part scrolls, blocking the
// lines that scroll out of sight between the two parts.
#pragma once

class EditWindow;

void PanDownCommand(EditWindow& window, bool plain);
void PanUpCommand(EditWindow& window, bool plain);
