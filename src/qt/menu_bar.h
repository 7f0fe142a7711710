// The main window's menu bar, drawn from the menu model each time a menu opens.
#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <string>

class QAction;
class QMenu;
class QMenuBar;
struct MenuItem;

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
  std::map<std::string, QAction*> actions_; // the bar's entries by caption
};
