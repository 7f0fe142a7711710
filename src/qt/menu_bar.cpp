// Drawing the menu model and sending its picks to the model.
#include "qt/menu_bar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "mainwin/menu_marks.h"

namespace {

const MenuItem* TopMenu(const std::vector<MenuItem>& menus, const std::string& caption) {
  for (const MenuItem& menu : menus)
    if (menu.Caption == caption) return &menu;
  return nullptr;
}

// The model's captions are in code page 437 only where a file name shows; menus are Latin-1.
QString Caption(const std::string& caption) {
  return QString::fromLatin1(caption);
}

} // namespace

MenuBar::MenuBar(QMenuBar* bar, std::function<void()> picked)
    : QObject(bar), bar_(bar), picked_(std::move(picked)) {
  for (const MenuItem& top : MainMenu()) {
    const std::string caption = top.Caption;
    if (top.Items.empty()) {
      // An entry of the bar itself, without a menu.
      QAction* action = bar_->addAction(Caption(caption));
      const MenuItem model = top;
      connect(action, &QAction::triggered, this, [this, model] {
        PickMenuItem(model);
        picked_();
      });
      entries_.emplace_back(top, action);
      continue;
    }
    QMenu* menu = bar_->addMenu(Caption(caption));
    menu->setSeparatorsCollapsible(true);
    MenuItem entry = top;
    entry.Items.clear();
    entries_.emplace_back(std::move(entry), menu->menuAction());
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
  for (const auto& [entry, action] : entries_)
    action->setVisible(MenuBarEntryShows(entry));
}

void MenuBar::Fill(QMenu* menu, const MenuItem& model) {
  menu->clear();
  for (const MenuItem& item : model.Items) {
    if (item.Separator) {
      menu->addSeparator();
      continue;
    }
    if (!item.Items.empty()) {
      QMenu* sub = menu->addMenu(Caption(item.Caption));
      sub->setSeparatorsCollapsible(true);
      sub->menuAction()->setVisible(item.Visible);
      Fill(sub, item);
      continue;
    }
    QString caption = Caption(item.Caption);
    // Keys reach the edit window's own key map; the menu only names them.
    if (!item.Shortcut.empty()) caption += '\t' + QString::fromLatin1(item.Shortcut);
    QAction* action = menu->addAction(caption);
    action->setVisible(item.Visible);
    action->setEnabled(item.Enabled);
    action->setCheckable(item.Checkable);
    action->setChecked(item.Checked);
    connect(action, &QAction::triggered, this, [this, item] {
      PickMenuItem(item);
      picked_();
    });
  }
}
