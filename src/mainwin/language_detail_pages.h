// The language dialog's detail panel: the pages that edit a file type's definition.
#pragma once

#include <functional>

#include "structure/language_def.h"

class Form;

// Adds pnlLangDef with its tab strip TabSet1 and the pages pnlLang, pnlContin, pnlFormat and
// pnlSyntax (the further syntax rules); every key in a field (or a click on a case button) calls
// changed.
void AddDetailPages(Form& form, std::function<void()> changed);
// Shows the record's definition fields on the pages.
void FillDetailPages(Form& form, const LanguageDef& def);
// The definition as the pages hold it, every other field taken from base.
LanguageDef DefinitionFromPages(const Form& form, const LanguageDef& base);
