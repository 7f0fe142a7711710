// Test helper: the main window with one file open and its edit view holding the keyboard focus,
// as a user finds it after opening the file.
#pragma once

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <string>

#include "qt/edit_view.h"
#include "qt/main_frame.h"

// Shows the frame, opens path in it and focuses the file's view; none when the frame never showed
// or the file did not open (use as ASSERT_TRUE(view = OpenFramed(...))).
[[nodiscard]] inline EditView* OpenFramed(MainFrame& frame, const std::string& path) {
  frame.show();
  if (!QTest::qWaitForWindowExposed(&frame) || !frame.OpenFile(path)) return nullptr;
  QApplication::setActiveWindow(&frame);
  auto* view = qobject_cast<EditView*>(frame.Area()->activeSubWindow()->widget());
  if (view) view->setFocus();
  QApplication::processEvents();
  return view;
}
