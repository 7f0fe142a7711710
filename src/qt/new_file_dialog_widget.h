// The new-file dialog's window: the name field and the type buttons.
#pragma once

#include <QDialog>

#include "mainwin/new_file_dialog.h"

class QLineEdit;
class QRadioButton;

class NewFileDialogWidget : public QDialog {
  Q_OBJECT
public:
  NewFileDialogWidget(NewFileForm& form, QWidget* parent = nullptr);

  // OK (also Enter or a double click in the name field): closes with 1 and the name in the
  // shared file-name buffer, or stays open.
  void Ok();
  QLineEdit* NameField() const { return Name; }
  QRadioButton* TypeButton(int type) const { return Types[type]; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  NewFileForm& Form;
  QLineEdit* Name;
  QRadioButton* Types[std::size(kNewFileTypes)];
};

// Runs the form in a NewFileDialogWidget; the view the GUI installs.
int RunNewFileDialogWidget(NewFileForm& form);
