// The character picker TfrmChar as a model: any of the 256 characters, as text or HTML codes.
#pragma once

#include <string>
#include <vector>

#include "mainwin/html_char_table.h"
#include "platform/form.h"

class EditWindow;

class CharPicker {
public:
  CharPicker();

  Form Window{"TfrmChar", ""};
  Control& FontList;  // cboFont
  Control& Chars;     // lstChars: row N holds the character with code N
  Control& Selected;  // txtSelected, "Characters selected"
  Control& Used;      // txtUsed: the selection as it will be used
  Control& HtmlCodes; // chkHTML
  Control& Ok;        // OKBtn: left click to the clipboard, right click into the text
  Control& Cancel;    // CancelBtn

  // Runs the picker for window's file; the table comes from the program folder.
  void Run(EditWindow& window);

private:
  void ShowUsed();
  void Finish(bool toClipboard);

  EditWindow* Target = nullptr;
  std::string Picked;
  std::string EditFont;
  std::vector<HtmlCharEntry> Table;
};

// The session's one picker, made at start-up.
void CreateCharPicker();
CharPicker& TheCharPicker();

// "aC": runs the picker and puts its choice on the clipboard or at the cursor.
void CharPickerCommand(EditWindow& window, bool plain);
