// The new-file dialog's window.
#include "qt/new_file_dialog_widget.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "mainwin/main_window_state.h"
#include "qt/cp437.h"
#include "qt/unicode_to_cp437.h"

// Shows a NewFileForm as a modal dialog and writes the user's answers back into it. The form is
// held by reference, so it must outlive the dialog. A click on a type button changes the form at
// once, while the name is copied only when Ok runs. The OK button, Enter and a double click in the
// name field all lead to Ok, which closes the dialog only if NewFileOk returns a name.
NewFileDialogWidget::NewFileDialogWidget(NewFileForm& form, QWidget* parent)
    : QDialog(parent), Form(form) {
  setWindowTitle(Cp437ToQString(Form.Caption));
  Name = new QLineEdit(Cp437ToQString(Form.Name), this);
  Name->setObjectName("txtName");
  Name->setToolTip("Enter the new file's name (an extension is needed only for non-standard "
                   "files)");
  Name->installEventFilter(this);
  auto* group = new QGroupBox("Type of new file ", this);
  auto* typeRows = new QVBoxLayout(group);
  for (size_t i = 0; i < std::size(kNewFileTypes); ++i) {
    Types[i] = new QRadioButton(Cp437ToQString(kNewFileTypes[i].Caption), group);
    // Setting the check mark in code does not emit clicked, so filling the buttons leaves
    // Form.Type alone.
    Types[i]->setChecked(static_cast<int>(i) == Form.Type);
    typeRows->addWidget(Types[i]);
    connect(Types[i], &QRadioButton::clicked, this, [this, i] {
      Form.Type = static_cast<int>(i);
      Name->setFocus();
    });
  }
  auto* ok = new QPushButton("OK", this);
  auto* cancel = new QPushButton("Cancel", this);
  // Buttons in a QDialog are auto-default, so Enter in the name field would press one of them on
  // top of the returnPressed signal that already runs Ok.
  ok->setAutoDefault(false);
  cancel->setAutoDefault(false);
  auto* rows = new QVBoxLayout(this);
  rows->addWidget(new QLabel("New file's name", this));
  rows->addWidget(Name);
  rows->addWidget(group);
  rows->addWidget(
      new QLabel("Note : the directory for the file will be set when it is first saved", this));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  rows->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &NewFileDialogWidget::Ok);
  connect(Name, &QLineEdit::returnPressed, this, &NewFileDialogWidget::Ok);
  connect(cancel, &QPushButton::clicked, this, [this] { done(kNewFileCancel); });
  Name->setFocus();
}

bool NewFileDialogWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Name && event->type() == QEvent::MouseButtonDblClick) {
    Ok();
    // Consuming the event keeps the line edit from also selecting the word under the pointer.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void NewFileDialogWidget::Ok() {
  Form.Name = QStringToCp437(Name->text());
  if (const std::optional<std::string> name = NewFileOk(Form)) {
    // The buffer is filled before done, so the name is in place when exec returns.
    MainWindow.FileNameBuffer = *name;
    done(kNewFileOk);
  }
}

int RunNewFileDialogWidget(NewFileForm& form) {
  NewFileDialogWidget dialog(form, QApplication::activeWindow());
  // Escape or the window's close button ends exec with QDialog's own reject code; any result but
  // kNewFileOk counts as a cancel.
  return dialog.exec() == kNewFileOk ? kNewFileOk : kNewFileCancel;
}
