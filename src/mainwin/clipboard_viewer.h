// The clipboard viewer and editor as a model: the clipboard's text or picture, edited and put back.
#pragma once

#include <string>

#include "platform/clipboard.h"

enum class ClipDisplay { Clipboard, MainWindow, ActiveWindow, NewText };

inline constexpr int kClipboardViewerHelp = 299;

// The controls of the viewer.
struct ClipboardViewerForm {
  std::string Caption = "Clipboard Viewer and Editor";
  ClipDisplay Display = ClipDisplay::Clipboard; // rdoClip, rdoMain, rdoActive, rdoNew
  bool TextView = true; // memClip, "Line Fold" and the size fields; else scrImage and "Actual Size"
  std::string Text;     // memClip
  ClipImage Image;      // imgClip
  bool HasImage = false;
  bool Changed = false;    // lblChange shown
  std::string Size = "0";  // lblSize
  bool Fold = false;       // chkFold: word wrap, vertical scroll bar only
  bool ActualSize = false; // chkSize: the picture at its own size, scrollable
  bool Activated = false;
};

// The first activation: the clipboard's contents.
void ActivateClipboardViewer(ClipboardViewerForm& form);
// A display option chosen.
void ChooseClipDisplay(ClipboardViewerForm& form, ClipDisplay display);
// The text edited by the user.
void EditClipText(ClipboardViewerForm& form, std::string text);
// "&OK": a changed display goes to the clipboard (the picture, the text, or nothing for an empty
// text). "&Cancel" leaves the clipboard as it was and needs nothing of the model.
void ClipboardViewerOk(const ClipboardViewerForm& form);

// "FL": runs the viewer; the view installed by the front end, or, without one, the modal form
// "TfrmClipBrd" (memClip, rdoClip, rdoMain, rdoActive, rdoNew, lblChange, lblSize, chkFold,
// chkSize, bitFileOpenOk, CancelBtn, cmdHelp).
using ClipboardViewerView = bool (*)(ClipboardViewerForm& form); // true for "&OK"
void InstallClipboardViewerView(ClipboardViewerView view);
void RunClipboardViewer();
