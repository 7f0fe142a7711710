// The structure chart drawn inside an edit window: level panels, lists, memos and connectors.
#pragma once

#include <QPoint>
#include <QScrollArea>
#include <map>
#include <string>

#include "core/session_options.h"
#include "platform/form.h"
#include "platform/form_actions.h"

class EditWindow;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;

// The chart box scrChart of one edit window. It shows the session's chart form while its window
// is the active one, placed where the model puts the chart box; the user's clicks and keys on it
// run as actions of that form, a drag on its background slides the chart.
class ChartWidget : public QScrollArea {
  Q_OBJECT
public:
  explicit ChartWidget(EditWindow& window, QWidget* parent);
  ~ChartWidget() override;

  // Follows the model's chart box: shown or hidden, its place and size, then its controls.
  void Place();
  // The widget of a chart control (levelN.memo, lstLowerLevs, pnlLevel0 ...); none if unknown.
  QWidget* Part(const std::string& name) const;
  QMenu* Popup() const { return popup_; }
  // The chart whose form is being shown: that of the active window.
  static ChartWidget* Active();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  friend class ChartFormForwarder;
  void Sync(Form& form);
  void BuildPopup(Form& form);
  void AddLevel(int n);
  QListWidget* AddList(QWidget* panel, const std::string& name);
  void Act(FormAction::Kind kind, const std::string& control, const std::string& value = {});
  void SyncList(QListWidget* list, const Control& c);
  void SyncConnectors(int n, bool leftShown, bool rightShown);
  void SyncPopup(Form& form);

  EditWindow& window_;
  WindowHandle handle_;
  QWidget* content_;
  QLabel* title_;
  QLabel* fullLine_;
  QFrame* lowerPanel_;
  QLabel* lowerLabel_;
  QMenu* popup_;
  std::map<std::string, QWidget*> parts_;
  std::map<std::string, QFrame*> connectors_;
  int levels_ = 0;
  bool syncing_ = false;
  bool afterDoubleClick_ = false;
  std::string popupOwner_;
  QPoint popupAt_;
};
