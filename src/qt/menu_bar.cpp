// Drawing the menu model and sending its picks to the model.
#include "qt/menu_bar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "mainwin/main_menu.h"
#include "mainwin/menu_marks.h"

namespace {

const MenuItem* TopMenu(const std::vector<MenuItem>& menus, const std::string& caption) {
  for (const MenuItem& menu : menus)
    if (menu.Caption == caption) return &menu;
  return nullptr;
}

} // namespace

MenuBar::MenuBar(QMenuBar* bar, std::function<void()> picked)
    : QObject(bar), bar_(bar), picked_(std::move(picked)) {
  for (const MenuItem& top : MainMenu()) {
    QMenu* menu = bar_->addMenu(QString::fromLatin1(top.Caption));
    const std::string caption = top.Caption;
    menus_[caption] = menu;
    // The model changes with every command: each menu is drawn afresh as it opens.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, caption] {
      std::vector<MenuItem> menus = MainMenu();
      ApplyMenuMarks(menus);
      if (const MenuItem* model = TopMenu(menus, caption)) Fill(menu, *model);
    });
  }
  Refresh();
}

void MenuBar::Refresh() {
  for (const MenuItem& top : MainMenu())
    if (auto it = menus_.find(top.Caption); it != menus_.end())
      it->second->menuAction()->setVisible(top.Visible);
}

void MenuBar::Fill(QMenu* menu, const MenuItem& model) {
  menu->clear();
  for (const MenuItem& item : model.Items) {
    if (!item.Items.empty()) {
      QMenu* sub = menu->addMenu(QString::fromLatin1(item.Caption));
      sub->menuAction()->setVisible(item.Visible);
      Fill(sub, item);
      continue;
    }
    QString caption = QString::fromLatin1(item.Caption);
    // Keys reach the edit window's own key map; the menu only names them.
    if (!item.Shortcut.empty()) caption += '\t' + QString::fromLatin1(item.Shortcut);
    QAction* action = menu->addAction(caption);
    action->setVisible(item.Visible);
    action->setEnabled(item.Enabled);
    action->setCheckable(item.Checkable);
    action->setChecked(item.Checked);
    const std::string code = item.Code;
    const std::string path = item.Path;
    connect(action, &QAction::triggered, this, [this, code, path] {
      if (!path.empty())
        PickFileEntry(path);
      else if (!code.empty())
        RunMenuCode(code);
      picked_();
    });
  }
}
