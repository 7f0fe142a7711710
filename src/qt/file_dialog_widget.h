// The file dialog's window: places, folders and files, the name field, type list and options.
#pragma once

#include <QDialog>

#include "mainwin/file_dialog_model.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// Shows an activated FileDialogForm and turns the user's actions into the model's operations;
// the dialog's result is the form's result code.
class FileDialogWidget : public QDialog {
  Q_OBJECT
public:
  FileDialogWidget(FileDialogForm& form, QWidget* parent = nullptr);

  // Draws the form again from the model.
  void Refresh();
  // "&OK" and "&Cancel", as the buttons do them.
  void Ok();
  void Cancel();

  QListWidget* Places() const { return PlaceList; }
  QListWidget* Folders() const { return FolderList; }
  QListWidget* Files() const { return FileList; }
  QLineEdit* NameField() const { return Name; }
  QComboBox* Filter() const { return FilterBox; }
  QLineEdit* DetailsLine() const { return Details; }
  QPlainTextEdit* PreviewBox() const { return Preview; }
  QPushButton* DefaultFolder() const { return DefDir; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FillPlaces();
  void FillLists();
  void TakeName();
  void TakeSelection();

  FileDialogForm& Form;
  QListWidget* PlaceList;
  QLabel* FolderLabel;
  QListWidget* FolderList;
  QListWidget* FileList;
  QLineEdit* Name;
  QComboBox* FilterBox;
  QLineEdit* Details;
  QPlainTextEdit* Preview;
  QPushButton* PreviewButton;
  QPushButton* DefDir;
  QGroupBox* Options;
  QCheckBox* Backup;
  QCheckBox* LineNos;
  QCheckBox* BlockInsert;
  QCheckBox* Stats;
  QGroupBox* CaseGroup;
  QCheckBox* Lower;
  QCheckBox* Upper;
  bool Filling = false;
};

// Runs the form in a FileDialogWidget; the view the GUI installs.
int RunFileDialogWidget(FileDialogForm& form);
