// The assist line's Alt-template bar as a form: its nine buttons, captioned for the active file.
#pragma once

class Form;

// Creates the panel for the session (a second call renews it).
void CreateAltBarPanel();
// The panel "pnlAltBar": cmdAlt1..cmdAlt9 with the active file type's captions and hints; a click
// plays Alt+n, a right click Shift+Alt+n. Shown while the assist line shows the Alt bar.
Form& AltBarPanel();
