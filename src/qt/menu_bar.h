// The main window's menu bar, drawn from the menu model each time a menu opens.
#pragma once

#include <QObject>
#include <functional>
#include <utility>
#include <vector>

#include "mainwin/main_menu.h"

class QAction;
class QMenu;
class QMenuBar;

class MenuBar : public QObject {
  Q_OBJECT
public:
  // picked runs after every pick, so that the frame can show what the pick changed.
  MenuBar(QMenuBar* bar, std::function<void()> picked);
  // Shows or hides the entries of the bar as the model says.
  void Refresh();

private:
  void Fill(QMenu* menu, const MenuItem& model);
  QMenuBar* bar_;
  std::function<void()> picked_;
  // The bar's entries (without their items), which the bar's visibility needs alone.
  std::vector<std::pair<MenuItem, QAction*>> entries_;
};
