// The HTML colour schemes of the main window and the colouring of HTML edit windows.
#pragma once

class EditWindow;
struct HtmlScheme;

// Loads the current scheme from the reference file and colours window, which must show an HTML
// file; a damaged or missing reference file is reported and the page stays plain.
void ColourHtmlWindow(EditWindow& window);

// The scheme and tag tables the last colouring used; empty before the first.
const HtmlScheme& LoadedHtmlScheme();

// Message 46 and false when window does not show an HTML file.
bool NeedHtmlWindow(const EditWindow& window);

void DefaultSchemeCommand(EditWindow& window, bool plain); // "HK"
void LowToneSchemeCommand(EditWindow& window, bool plain); // "HL"
void BrightSchemeCommand(EditWindow& window, bool plain);  // "hL"
void RecolourHtmlCommand(EditWindow& window, bool plain);  // "HO"
