// Saving an edit window's file under a name chosen in the file dialog.
#pragma once

class EditWindow;

// Runs the file dialog in its save-as (asHtml: save-as-HTML) mode and saves the file under the
// chosen name. A plain save-as under a new name renames the window: its record, tab label, kind
// and display attributes follow the new name (not in tree-trim mode, where only the folded view
// was saved). False when cancelled or when the save failed.
bool SaveFileAs(EditWindow& window, bool asHtml);
