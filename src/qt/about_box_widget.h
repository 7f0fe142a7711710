// The About box's window: the program icon, three help links and "Ok".
#pragma once

#include <QDialog>

#include "mainwin/about_box.h"

class QLabel;

class AboutBoxWidget : public QDialog {
  Q_OBJECT
public:
  AboutBoxWidget(AboutForm& form, QWidget* parent = nullptr);

  void Refresh();
  QLabel* Link(int link) const { return Links[link]; }
  QLabel* Icon() const { return ProgramIcon; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  AboutForm& Form;
  QLabel* ProgramIcon;
  QLabel* Links[3];
};

// Runs the form in an AboutBoxWidget; the view the GUI installs.
void RunAboutBoxWidget(AboutForm& form);
