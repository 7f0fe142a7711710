// The installed front end, and the detached one the model runs with before any is installed.
#include "core/front_end.h"

#include "core/session_options.h"

namespace {

class DetachedFrontEnd : public FrontEnd {
public:
  void ActivateWindow(EditWindow& window) override { Session.ActiveEdit = &window; }
  void RelayoutWindows() override {}
  void CloseWindow(EditWindow&) override {}
  void ArrangeIcons() override {}
  void Quit() override {}
};

DetachedFrontEnd detached;
FrontEnd* installed = &detached;

} // namespace

FrontEnd& TheFrontEnd() {
  return *installed;
}

void InstallFrontEnd(FrontEnd* frontEnd) {
  installed = frontEnd ? frontEnd : &detached;
}
