// What the editor asks of the program that shows it: the windowed editor or batch mode.
#pragma once

class EditWindow;

// Each front end implements every piece, so that a piece it lacks does not compile, and installs
// itself once at start-up.
class FrontEnd {
public:
  virtual ~FrontEnd() = default;
  // Brings the window forward and makes it the one commands act on.
  virtual void ActivateWindow(EditWindow& window) = 0;
  // Lays the edit windows out again: the room around them changed (toolbar, assist line).
  virtual void RelayoutWindows() = 0;
  // Closes the window the user asked to close ("fE") when its unsaved-changes question lets it;
  // a front end that shows the window closes it from its own event loop, after the command.
  virtual void CloseWindow(EditWindow& window) = 0;
  // Lines the minimised edit windows up along the bottom of the main window.
  virtual void ArrangeIcons() = 0;
  // Closes the main window, each modified file being asked about first ("AQ").
  virtual void Quit() = 0;
};

// The front end in use. Until one is installed (the model's own tests) a detached one answers: it
// activates a window by making it Session.ActiveEdit, closes none and has nothing on screen to
// change.
FrontEnd& TheFrontEnd();
// None puts the detached one back.
void InstallFrontEnd(FrontEnd* frontEnd);
