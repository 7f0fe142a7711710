// Batch mode's side of the front end: windows are activated in the model alone, nothing is laid
// out on a screen, and a quit ends the run after the code that asked for it.
#pragma once

#include "core/front_end.h"

class BatchFrontEnd : public FrontEnd {
public:
  void ActivateWindow(EditWindow& window) override;
  // The batch screen keeps the size the run gave it: there is nothing to lay out again.
  void RelayoutWindows() override;
  // The window closes at once when its question lets it.
  void CloseWindow(EditWindow& window) override;
  // Batch windows are never minimised: there are no icons to arrange.
  void ArrangeIcons() override;
  // Asks about each modified window as closing the main window does; when all may close, the
  // run takes no further key or step.
  void Quit() override;
  bool Quitting() const { return quitting_; }

private:
  bool quitting_ = false;
};
