// The script extraction dialog TfrmScript: its controls, extracting the code of the active file,
// and saving it to the clipboard or a new edit window.
#pragma once

#include <string>

#include "platform/form.h"

class EditWindow;

class ScriptDialog {
public:
  ScriptDialog();

  Form Window{"TfrmScript", "ScriptView   :   Java / VBScript Extraction/Restructure Facility"};
  Control& Preview;  // memScript
  Control& Working;  // pnlWorking
  Control& Options;  // grpOptions: every control but the preview and the save buttons
  Control& All;      // rdoAll
  Control& Block;    // rdoBlock
  Control& Scripts;  // chkScript
  Control& Events;   // chkEvent
  Control& Indent;   // chkRestruct
  Control& EndStmt;  // chkEndStmt
  Control& Extract;  // cmdRestruct
  Control& Shown;    // chkPreview
  Control& Stats;    // grpStats
  Control& JavaText; // lblJavaText
  Control& Java;     // lblJava
  Control& VBText;   // lblVBText
  Control& VB;       // lblVB
  Control& ClipSave; // cmdClipSave
  Control& NewSave;  // cmdNewSave
  Control& Close;    // cmdClose

  // Opens the dialog modally for the file of window.
  void Run(EditWindow& window);

private:
  void ShowPreview(bool shown);
  void ChooseRange();
  void RunExtraction();
  void SaveToClipboard();
  void SaveAsNewFile();

  EditWindow* Target = nullptr;
  bool Html = false;
  int JavaBlocks = 0;
  int VBBlocks = 0;
};

// The name of the new edit file for the code of fileName: its own name in lower case with the
// extension "vb" when VBScript blocks were counted, else "js".
std::string ScriptFileName(const std::string& fileName, bool vbScript);

// The session's one dialog, made at start-up.
void CreateScriptDialog();
ScriptDialog& TheScriptDialog();

void ScriptDialogCommand(EditWindow& window, bool plain); // "HJ"
