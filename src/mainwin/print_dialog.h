// The print dialog TfrmMyPrint as a model: its controls, their rules and printing the listing.
#pragma once

#include "mainwin/print_listing.h"
#include "platform/form.h"

class EditWindow;

class PrintDialog {
public:
  PrintDialog();

  Form Window{"TfrmMyPrint", "Print "};
  Control& All;        // rdoAll
  Control& Range;      // rdoRange
  Control& Block;      // rdoBlock
  Control& RangeGroup; // pnlRange
  Control& FromLabel;
  Control& From; // spnFrom
  Control& ToLabel;
  Control& To;         // spnTo
  Control& MaxLabel;   // lblMax
  Control& Headings;   // chkHeadings
  Control& LineNos;    // chkLineNos
  Control& FontGroup;  // grpFont
  Control& FontText;   // txtFont
  Control& Example;    // txtExample
  Control& ChangeFont; // cmdFont
  Control& Setup;      // BitBtn1
  Control& Ok;         // OKBtn
  Control& Cancel;     // CancelBtn

  FontSpec PrintFont;
  // The toolbar's spdAPPrintActive1 shown pressed while the dialog is open.
  bool ButtonDown = false;

  // Runs the dialog for the file of window; with blockOnly the marked block is chosen.
  void Run(EditWindow& window, bool blockOnly);

private:
  void ChoosePart();
  void ShowFont();
  void SetFont(const char* name);
  bool FontAccepted() const;
  void Print();

  EditWindow* Target = nullptr;
  int LineCount = 0;
  int BlockFirst = 0;
  int BlockLast = 0;
  const struct LineRec* BlockBegin = nullptr;
};

// The session's one dialog, made at start-up.
void CreatePrintDialog();
PrintDialog& ThePrintDialog();

// "AP": the dialog for the active file; "cP": the dialog for the block, in its window only;
// "CP": the printer set-up dialog.
void PrintActiveFileCommand(EditWindow& window, bool plain);
void PrintBlockCommand(EditWindow& window, bool plain);
void PrintSetupCommand(EditWindow& window, bool plain);
