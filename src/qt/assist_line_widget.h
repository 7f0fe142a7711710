// The assist line drawn from its model: the function-key bar or the Alt-template bar.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QPushButton;

class AssistLineWidget : public QWidget {
  Q_OBJECT
public:
  explicit AssistLineWidget(QWidget* parent);

  // Shows the bar the model chooses, with the Alt buttons of the language at languageIndex.
  void Refresh(int languageIndex);
  QPushButton* Button(const std::string& name) const;

signals:
  void CodeClicked(const std::string& code);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption, int x,
                         int width);
  QWidget* functionBar_;
  QWidget* altBar_;
  QPushButton* toolbarButton_;
  QPushButton* briefButton_;
  std::vector<QPushButton*> altButtons_;
  std::vector<QPushButton*> buttons_;
};
