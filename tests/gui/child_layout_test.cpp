// Tiling and cascading the MDI children: every window keeps room for its text.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "gui/shown_window.h"
#include "qt/child_layout.h"

namespace {

// Puts three labels as child windows into one shown QMdiArea and measures where the layout
// functions place them. The area owns the children, so the vector holds plain pointers. The
// viewport's rectangle is read after the area is shown, when its size is settled, and each
// expected place is worked out from it.
class ChildLayoutTest : public testing::Test {
protected:
  void SetUp() override {
    area.resize(900, 600);
    for (int i = 0; i < 3; ++i)
      children.push_back(area.addSubWindow(new QLabel(QStringLiteral("text"))));
    ASSERT_TRUE(ShowWindow(area));
    space = area.viewport()->rect();
  }
  QMdiArea area;
  std::vector<QMdiSubWindow*> children;
  QRect space;
};

TEST_F(ChildLayoutTest, TilingSharesTheAreaInRowsOrSideBySide) {
  TileChildren(area, false);
  for (size_t i = 0; i < children.size(); ++i) {
    const QRect place = children[i]->geometry();
    EXPECT_EQ(place.left(), 0);
    EXPECT_EQ(place.width(), space.width());
    // Window i starts at i thirds of the height: 600 pixels would give 0, 200 and 400. One pixel
    // of slack covers the division's remainder.
    EXPECT_NEAR(place.top(), space.height() * static_cast<int>(i) / 3, 1);
    EXPECT_NEAR(place.height(), space.height() / 3, 1);
  }
  TileChildren(area, true);
  for (size_t i = 0; i < children.size(); ++i) {
    const QRect place = children[i]->geometry();
    EXPECT_EQ(place.top(), 0);
    EXPECT_EQ(place.height(), space.height());
    EXPECT_NEAR(place.left(), space.width() * static_cast<int>(i) / 3, 1);
    EXPECT_NEAR(place.width(), space.width() / 3, 1);
  }
}

TEST_F(ChildLayoutTest, CascadedWindowsStepDownAndStayLargeWithTheActiveInFront) {
  // A maximized child has to be restored first, or it could not take its place in the cascade.
  children[0]->showMaximized();
  area.setActiveSubWindow(children[1]);
  CascadeChildren(area);
  const QRect first = children[0]->geometry();
  const QRect last = children[2]->geometry();
  EXPECT_FALSE(children[0]->isMaximized());
  EXPECT_EQ(first.topLeft(), QPoint(0, 0));
  EXPECT_GT(last.top(), first.top());
  EXPECT_GT(last.left(), first.left());
  EXPECT_EQ(last.size(), first.size());
  EXPECT_EQ(last.bottom(), space.bottom());
  EXPECT_GT(first.height(), space.height() / 2);
  // StackingOrder lists the topmost window last. The active child is the middle one of the
  // cascade, so it must be raised on purpose.
  EXPECT_EQ(area.subWindowList(QMdiArea::StackingOrder).last(), children[1]);
}

} // namespace
