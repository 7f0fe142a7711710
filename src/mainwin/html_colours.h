// The HTML colour schemes of the main window and the colouring of HTML edit windows.
#pragma once

class EditWindow;
class HtmlPageReader;
struct HtmlScheme;

// Loads the current scheme from the reference file and colours window, which must show an HTML
// file, telling reader what the pass meets; a damaged or missing reference file is reported, the
// page stays plain and the result is false.
bool ColourHtmlWindow(EditWindow& window, HtmlPageReader* reader = nullptr);

// The scheme and tag tables the last colouring used; empty before the first.
const HtmlScheme& LoadedHtmlScheme();

// Message 46 and false when window does not show an HTML file.
bool NeedHtmlWindow(const EditWindow& window);

void DefaultSchemeCommand(EditWindow& window, bool plain); // "HK"
void LowToneSchemeCommand(EditWindow& window, bool plain); // "HL"
void BrightSchemeCommand(EditWindow& window, bool plain);  // "hL"
void RecolourHtmlCommand(EditWindow& window, bool plain);  // "HO"
