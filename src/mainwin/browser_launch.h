// The commands that show the active HTML page in the web browser and choose the browser.
#pragma once

class EditWindow;

// Saves a treed or modified page first, makes sure a browser is chosen and starts it on the file.
void LaunchBrowserCommand(EditWindow& window, bool plain); // "hB"
// Shows the browser in use and lets the user choose another one.
void SelectBrowserCommand(EditWindow& window, bool plain); // "hD"
