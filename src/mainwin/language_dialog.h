// The language and template dialog: a file type's coding templates, their Alt-bar labels and
// hints, the scratch templates, the control character and the language definition.
#pragma once

#include <string>

#include "structure/language_def.h"

class Form;

// Opens the dialog modally for the active edit window's file type; after a recording it first
// selects the recorded slot and puts the recorded macro on the clipboard.
void OpenLanguageDialog();
// The dialog's form, made at the first call (the front end makes its window for it); until then
// --show TfrmLangDef finds none.
Form& LanguageDialogWindow();

// The Alt-bar caption of button m (1..9) from the labels of slots m and m+9: joined by ":",
// cut to 12 characters and, while shorter than 10, given a blank on each side.
std::string JoinedButtonCaption(const LanguageDef& def, int m);
// The Alt-bar hint text of button m from the hints of slots m and m+9, cut to 63 characters.
std::string JoinedButtonHint(const LanguageDef& def, int m);

// Binds "cG" (open the dialog, not while recording) and "AM" (end a recording); a new session
// starts without a dialog or a recording.
void InstallLanguageDialogCommands();
