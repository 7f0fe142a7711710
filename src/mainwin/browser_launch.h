// The command that shows the active HTML page in the web browser.
#pragma once

class EditWindow;

// Saves a treed or modified page first, makes sure a browser is chosen and starts it on the file.
void LaunchBrowserCommand(EditWindow& window, bool plain); // "hB"
