// The quick reference window TfrmHTML: the tags or a language library's entries, and templates.
#pragma once

#include <string>

#include "platform/form.h"
#include "structure/reference_file.h"

class EditWindow;

class QuickReference {
public:
  QuickReference();

  Form Window{"TfrmHTML", ""};
  Control& Identifiers;  // lstTagId
  Control& Descriptions; // lstTagdesc; Value is the row shown at the top
  Control& Copy;         // cmdTagCopy

  bool LibraryMode = false;
  ReferenceFile Reference;

  // Fills the lists from a reference file's text and selects the entry of tag (HTML mode) or
  // the first entry (library mode); "Unknown tag" when no entry matches.
  void Fill(std::string_view text, bool library, const std::string& tag);
  // Beside the caret of window (Left and Top in the window's pixels), modeless.
  void ShowBeside(const EditWindow& window);

  // The template of the selected entry (HTML mode) or the selected description lines.
  std::string Template(bool singleLine) const;

private:
  void ShowEntry(int index);
  void LayOut();
  void CopyAndClose(bool singleLine);
  void OpenDetail();
};

QuickReference& TheQuickReference();

void QuickReferenceCommand(EditWindow& window, bool plain); // "HT"
void LibraryLookupCommand(EditWindow& window, bool plain);  // "SL"
