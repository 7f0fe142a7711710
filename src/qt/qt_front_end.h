// The windowed editor's side of the front end: the main frame brings windows forward, lays them
// out, arranges icons and closes.
#pragma once

#include "core/front_end.h"

class MainFrame;

class QtFrontEnd : public FrontEnd {
public:
  explicit QtFrontEnd(MainFrame& frame) : frame_(frame) {}
  void ActivateWindow(EditWindow& window) override;
  void RelayoutWindows() override;
  void CloseWindow(EditWindow& window) override;
  void ArrangeIcons() override;
  void Quit() override;

private:
  MainFrame& frame_;
};
