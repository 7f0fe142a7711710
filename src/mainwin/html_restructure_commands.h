// The HTML restructure, unstructure and unwanted-space commands of an edit window.
#pragma once

class EditWindow;

void RestructureHtmlCommand(EditWindow& window, bool plain);      // "HI"
void UnstructureHtmlCommand(EditWindow& window, bool plain);      // "HX"
void RemoveUnwantedSpacesCommand(EditWindow& window, bool plain); // "HN"
