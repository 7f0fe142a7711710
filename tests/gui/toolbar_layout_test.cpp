// The toolbar as users see it in a 1024-pixel main window: pictures on the buttons, a hint on
// each, nothing drawn over anything else, fixed or floating, with either centre panel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "core/session_options.h"
#include "mainwin/main_menu.h"
#include "mainwin/session_start.h"
#include "mainwin/toolbar.h"
#include "qt/main_frame.h"
#include "qt/toolbar_widget.h"
#include "support/captured_dialogs.h"
#include "support/scratch_folder.h"

namespace {

// Measures the real toolbar inside a 1024-pixel main window, both docked and floating, and checks
// what its buttons display. SetUp starts a session, opens a file and shrinks the window, and the
// tests then send menu codes through Run and look at the widgets afterwards. Shown gathers the
// visible controls with their places, and ExpectNothingOverlaps compares those places pair by
// pair. The frame has to go before the session ends, which is why TearDown resets it first.
class ToolbarLayoutTest : public testing::Test {
protected:
  void SetUp() override {
    StartSession((scratch.Path / "quorvane").string());
    frame = std::make_unique<MainFrame>();
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    ASSERT_TRUE(frame->OpenFile(scratch.Write("a.txt", "text\r\n")));
    // Opening the first file maximises the window: the narrowest screen it is meant for.
    frame->showNormal();
    frame->resize(1024, 700);
    QApplication::processEvents();
    toolbar = frame->findChild<ToolbarWidget*>();
    ASSERT_TRUE(toolbar);
  }
  void TearDown() override {
    frame.reset();
    EndSession();
  }
  void Run(const std::string& code) {
    RunMenuCode(code);
    // The code acts on the session; Sync brings the widgets up to date and processEvents lets
    // pending layout work finish before anything is measured.
    frame->Sync();
    QApplication::processEvents();
  }
  // Every control a user can see on the panel, in the panel's coordinates.
  std::vector<std::pair<QWidget*, QRect>> Shown(QWidget* panel) const {
    std::vector<std::pair<QWidget*, QRect>> shown;
    for (QWidget* widget : panel->findChildren<QWidget*>()) {
      const bool control = qobject_cast<QAbstractButton*>(widget) ||
                           qobject_cast<QComboBox*>(widget) || qobject_cast<QLabel*>(widget);
      // Visibility is asked relative to the panel, so a hidden window further up does not empty
      // the list. The inner parts of a combo box lie on top of it and would count as overlaps, so
      // they are left out.
      if (!control || !widget->isVisibleTo(panel) || widget->parentWidget()->inherits("QComboBox"))
        continue;
      // Controls may have different parents; mapping them all to the panel makes their rectangles
      // comparable.
      shown.push_back({widget, QRect(widget->mapTo(panel, QPoint(0, 0)), widget->size())});
    }
    return shown;
  }
  void ExpectNothingOverlaps(QWidget* panel) {
    const auto shown = Shown(panel);
    // Without a minimum count an empty panel would pass.
    ASSERT_GT(shown.size(), 10u);
    for (const auto& [widget, place] : shown) {
      const std::string name = widget->objectName().toStdString();
      EXPECT_TRUE(panel->rect().contains(place)) << name << " leaves the panel";
      // Rectangles that merely touch do not intersect: one 10 wide at x 0 ends at pixel 9, its
      // neighbour starts at 10. A real overlap is reported twice, once from either side.
      for (const auto& [other, otherPlace] : shown)
        if (other != widget && place.intersects(otherPlace))
          ADD_FAILURE() << name << " overlaps " << other->objectName().toStdString();
    }
  }

  ScratchFolder scratch;
  CapturedDialogs dialogs;
  std::unique_ptr<MainFrame> frame;
  ToolbarWidget* toolbar = nullptr;
};

TEST_F(ToolbarLayoutTest, NoControlOverlapsAnotherAt1024PixelsFixedOrFloating) {
  ASSERT_TRUE(toolbar->isVisible());
  EXPECT_LE(toolbar->width(), 1024);
  ExpectNothingOverlaps(toolbar);
  Run("aO"); // the code panel in the centre
  ExpectNothingOverlaps(toolbar);
  Run("AF");
  // Once floating, the controls sit in this panel, so it is measured in place of the toolbar.
  QFrame* panel = toolbar->FloatPanel();
  ASSERT_TRUE(panel->isVisible());
  ExpectNothingOverlaps(panel);
  const auto shown = Shown(panel);
  const int dragLabels = static_cast<int>(std::count_if(shown.begin(), shown.end(), [](auto& part) {
    auto* label = qobject_cast<QLabel*>(part.first);
    return label && label->text() == "Click-Drag";
  }));
  EXPECT_EQ(dragLabels, 2) << "a drag label at each end";
  EXPECT_LE(panel->width(), 1024);
}

TEST_F(ToolbarLayoutTest, SpeedButtonsShowPicturesAndHints) {
  std::vector<std::span<const ToolbarControl>> sections = {
      LeftSectionControls(), HtmlPanelControls(), CodePanelControls(), RightSectionControls()};
  for (std::span<const ToolbarControl> section : sections) {
    for (const ToolbarControl& control : section) {
      auto* button = qobject_cast<QToolButton*>(toolbar->Control(std::string(control.Name)));
      // The tables also list controls that are not tool buttons; those are passed over.
      if (!button) continue;
      const std::string name(control.Name);
      EXPECT_EQ(button->toolTip().toStdString(), std::string(control.Hint)) << name;
      // A button with a caption shows that text and needs no picture, so the icon check is
      // skipped.
      if (!control.Caption.empty()) {
        EXPECT_EQ(button->text().toStdString(), std::string(control.Caption)) << name;
        continue;
      }
      // The pictures follow the toolbar's first picture.
      EXPECT_TRUE(QTest::qWaitFor([button] { return !button->icon().pixmap(18, 18).isNull(); }))
          << name << " has no picture";
      // The command code must not stand in for the picture as the button's text.
      EXPECT_NE(button->text().toStdString(), std::string(control.Code)) << name;
    }
  }
  Run("cN");
  EXPECT_TRUE(toolbar->Control("spdfCNew")->toolTip().isEmpty()) << "hints off";
}

} // namespace
