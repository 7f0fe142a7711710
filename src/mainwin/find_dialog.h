// The find/replace dialog TfrmFindRepl as a model: its controls, their rules and its state.
#pragma once

#include <memory>
#include <string>

#include "platform/form.h"

inline constexpr int kFindHistoryLimit = 30;
inline constexpr int kRepeatTimesMax = 999;
inline constexpr int kHelpFind = 246;
inline constexpr int kHelpReplace = 248;
inline constexpr int kMessageNotFound = 28; // "String not found. Search string ="

class FindDialog {
public:
  FindDialog();

  Form Window{"TfrmFindRepl", "Find/Replace"};
  Control& Header;    // lblHeader: "     Find (Forward direction)" and the like
  Control& FindLabel; // lblFind
  Control& FindBox;   // cboFind, with the find history
  Control& ReplaceLabel;
  Control& ReplaceBox; // cboReplace, with the replace history
  Control& Options;    // grpOptions
  Control& MatchCase;  // chkCase
  Control& Forward;    // rdoDown
  Control& Backward;   // rdoUp
  Control& WholeWords; // chkWhole
  Control& Validate;   // chkValidate
  Control& WholeFile;  // chkGlobal
  Control& TimesGroup; // grpTimes
  Control& Times;      // spnTimes
  Control& All;        // chkAll
  Control& ReplaceMode;
  Control& BlockHighlight; // chkBlock
  Control& AutoLocate;     // chkAnchor
  Control& Concurrent;     // chkEditFile
  Control& Commands;       // pnlCommands
  Control& Buttons;        // pnlButtons, covered by the not-found panel while it is shown
  Control& FindNext;       // cmdFind
  Control& Replace;        // cmdReplace
  Control& Help;
  Control& Close;
  Control& HideOptions;
  Control& CountLabel;   // lblCount
  Control& SearchCount;  // lblNSearch
  Control& ReplaceCount; // lblNReplace
  Control& NotFound;     // pnlNotFound

  // A validated hit is shown and may be replaced; its column.
  bool Pending = false;
  int PendingCol = 0;
  // The boxes' texts changed since they got the focus (a new history entry), and since they were
  // last left.
  bool FindChanged = false;
  bool FindChangedSinceExit = false;
  bool ReplaceChanged = false;
  // The toolbar's spdCFFind and spdCRReplace shown pressed.
  bool FindButtonDown = false;
  bool ReplaceButtonDown = false;

  int Searches() const;
  // Both counters back to "0".
  void ResetCounters();
  void CountSearch();
  void CountReplace();

  // The rules that follow a change of mode, direction, validation or hit.
  void UpdateHeader();
  void UpdateButtons();
  void UpdateTimes();
  void ShowOptions(bool shown);
  // On activation: with an edit window, counters reset, options hidden, header and buttons
  // updated and the find box focused; with none the dialog hides itself.
  void Activate();
  // Puts text at the top of history unless it is already the newest entry; keeps 30.
  static void AddToHistory(Control& box, const std::string& text);
  // Shows the dialog modeless with "Concurrent editing" checked, modal otherwise.
  void ShowForEditing();
  // Drops the dialog's hold on the toolbar buttons and hides it.
  void HideDialog();
};

// The session's one dialog, made at start-up.
void CreateFindDialog();
FindDialog& TheFindDialog();
