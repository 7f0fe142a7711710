// The file dialog's window, drawn from its model.
#include "qt/file_dialog_widget.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/session_options.h"
#include "mainwin/help_pages.h"
#include "qt/cp437.h"
#include "qt/unicode_to_cp437.h"

namespace {

// Shows a file dialog form and keeps its widgets a mirror of it. A user action changes the form,
// mostly through the model's functions, and Refresh then redraws the widgets from it, so what a
// widget shows is lost unless it was first taken into the form. Refilling the lists would itself
// look like a user's selection, which the Filling flag prevents. Ok and Cancel get a result code
// from the model and close the dialog with it, and RunFileDialogWidget hands that code to its
// caller.
QString PathText(const std::string& path) {
  return QFile::decodeName(path.c_str());
}

// The inverse of PathText: a name shown in a list or field is turned back into file system bytes
// before the model gets it.
std::string PathBytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// For captions and contents, which are CP437; paths go through PathText instead.
QString Text(const std::string& text) {
  return Cp437ToQString(text);
}

} // namespace

FileDialogWidget::FileDialogWidget(FileDialogForm& form, QWidget* parent)
    : QDialog(parent), Form(form) {
  PlaceList = new QListWidget(this);
  PlaceList->setObjectName("DriveComboBox");
  FolderLabel = new QLabel(this);
  FolderLabel->setObjectName("lblOpenpath");
  FolderList = new QListWidget(this);
  FolderList->setObjectName("DirectoryListBox");
  FileList = new QListWidget(this);
  FileList->setObjectName("FileListBox");
  Name = new QLineEdit(this);
  Name->setObjectName("txtOpenfilename");
  Name->installEventFilter(this);
  FilterBox = new QComboBox(this);
  FilterBox->setObjectName("cboFilter");
  Details = new QLineEdit(this);
  Details->setObjectName("txtDetails");
  Details->setReadOnly(true);
  Preview = new QPlainTextEdit(this);
  Preview->setObjectName("memPreview");
  Preview->setReadOnly(true);
  Preview->setToolTip("Click to toggle preview size");
  // Mouse events of a scrolling text box go to its viewport, so a filter on the box itself would
  // miss the clicks.
  Preview->viewport()->installEventFilter(this);
  PreviewButton = new QPushButton("&Preview...", this);
  PreviewButton->setObjectName("cmdPreview");
  PreviewButton->setToolTip("Toggle preview selected file ON/OFF");
  // No button takes Enter: it belongs to the name field.
  PreviewButton->setAutoDefault(false);
  DefDir = new QPushButton(this);
  DefDir->setObjectName("cmdDefDir");
  DefDir->setToolTip("Toggle between default & other directory / Define currently selected "
                     "directory as new default directory");
  // clicked reports only the left button, while this button acts differently for the others, so
  // its releases are caught in eventFilter.
  DefDir->installEventFilter(this);

  Options = new QGroupBox("     Options     ", this);
  Backup = new QCheckBox("Make backup file", Options);
  Backup->setObjectName("chkBackUp");
  // Has no text here because Refresh takes its caption from the form.
  LineNos = new QCheckBox(Options);
  LineNos->setObjectName("chkLineNos");
  BlockInsert = new QCheckBox("Insert as block", Options);
  BlockInsert->setObjectName("chkBlockInsert");
  Stats = new QCheckBox("Display file Stats", Options);
  Stats->setObjectName("chkDetails");
  auto* optionRows = new QVBoxLayout(Options);
  for (QCheckBox* box : {Backup, LineNos, BlockInsert, Stats})
    optionRows->addWidget(box);
  CaseGroup = new QGroupBox("Reset filename case", this);
  Lower = new QCheckBox("Force lowercase", CaseGroup);
  Lower->setObjectName("chkLower");
  Upper = new QCheckBox("Force UPPER case", CaseGroup);
  Upper->setObjectName("chkUpper");
  auto* caseRows = new QVBoxLayout(CaseGroup);
  caseRows->addWidget(Lower);
  caseRows->addWidget(Upper);

  auto* ok = new QPushButton("&OK", this);
  ok->setObjectName("bitFileOpenOk");
  ok->setDefault(false);
  ok->setAutoDefault(false);
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("bitFileOpenCancel");
  cancel->setAutoDefault(false);
  auto* help = new QPushButton("&Help", this);
  help->setObjectName("bitFileOpenHelp");
  help->setAutoDefault(false);

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("File Name :", this), 0, 0);
  grid->addWidget(Name, 1, 0);
  grid->addWidget(FileList, 2, 0, 3, 1);
  grid->addWidget(FilterBox, 5, 0);
  grid->addWidget(new QLabel("Folder name :", this), 0, 1);
  grid->addWidget(FolderLabel, 1, 1);
  grid->addWidget(FolderList, 2, 1, 3, 1);
  grid->addWidget(PlaceList, 5, 1);
  grid->addWidget(Options, 2, 2);
  grid->addWidget(CaseGroup, 3, 2);
  grid->addWidget(PreviewButton, 4, 2);
  grid->addWidget(DefDir, 5, 2);
  grid->addWidget(Details, 6, 0, 1, 3);
  grid->addWidget(Preview, 0, 3, 7, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  grid->addLayout(buttons, 7, 0, 1, 3);

  connect(ok, &QPushButton::clicked, this, &FileDialogWidget::Ok);
  connect(cancel, &QPushButton::clicked, this, &FileDialogWidget::Cancel);
  connect(help, &QPushButton::clicked, this, [this] { FormHelp(Form.HelpNumber); });
  // Enter in the name field opens the named file; a mask only lists the files it matches.
  connect(Name, &QLineEdit::returnPressed, this, [this] {
    TakeName();
    ApplyNameField(Form);
    Refresh();
    // Tests the form's name and not the field's, since ApplyNameField may have changed it. "*.txt"
    // stops here with the list refreshed, while "a.txt" goes on to Ok.
    if (!Form.Name.empty() && Form.Name.find_first_of("*?") == std::string::npos) Ok();
  });
  // Runs when the field loses focus, and also on Enter after the handler above, so ApplyNameField
  // has to bear the same name twice.
  connect(Name, &QLineEdit::editingFinished, this, [this] {
    TakeName();
    ApplyNameField(Form);
    Refresh();
  });
  // activated fires for a user's choice but not for setCurrentIndex, so Refresh can rebuild the
  // box without coming back here.
  connect(FilterBox, &QComboBox::activated, this, [this](int index) {
    ChooseFilter(Form, index);
    Refresh();
  });
  connect(FileList, &QListWidget::itemSelectionChanged, this, [this] {
    // FillLists clears and reselects items, which raises this signal too; acting on it would
    // overwrite the form's selection with a half-filled list.
    if (Filling) return;
    TakeSelection();
    Refresh();
  });
  connect(FileList, &QListWidget::itemDoubleClicked, this, [this] {
    // With multiple selection a double click leaves the dialog open, and the user confirms with
    // the button.
    if (!Form.MultiSelect) Ok();
  });
  connect(FolderList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // No separator is added, so the folder must already end in one: "/home/" and "docs" give
    // "/home/docs". The item's text is read before Refresh, which deletes the item.
    EnterFolder(Form, Form.Folder + PathBytes(item->text()));
    Refresh();
  });
  connect(PlaceList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // The caption, such as "Home", is not a path, so the path is read from the item's data.
    EnterFolder(Form, PathBytes(item->data(Qt::UserRole).toString()));
    Refresh();
  });
  connect(PreviewButton, &QPushButton::clicked, this, [this] {
    TogglePreview(Form);
    Refresh();
  });
  // clicked, unlike toggled, is not raised by setChecked, so Refresh can set the boxes without
  // starting these handlers.
  connect(Stats, &QCheckBox::clicked, this, [this] {
    ToggleDetails(Form);
    Refresh();
  });
  connect(LineNos, &QCheckBox::clicked, this, [this](bool checked) {
    CheckLineNos(Form, checked);
    Refresh();
  });
  // This box and the next are only stored: no Refresh follows, as the click has already changed
  // what is shown.
  connect(Backup, &QCheckBox::clicked, this,
          [this](bool checked) { Form.BackupChecked = checked; });
  connect(BlockInsert, &QCheckBox::clicked, this,
          [this](bool checked) { Form.BlockInsertChecked = checked; });
  connect(Lower, &QCheckBox::clicked, this, [this](bool checked) {
    // The flag tells the boxes apart: true for lowercase, false for upper case. Refresh then shows
    // both as the model leaves them.
    CheckCase(Form, true, checked);
    Refresh();
  });
  connect(Upper, &QCheckBox::clicked, this, [this](bool checked) {
    CheckCase(Form, false, checked);
    Refresh();
  });
  // Places are filled once, as Refresh doesn't touch them; Refresh itself needs the widgets
  // created and laid out above.
  FillPlaces();
  Refresh();
  Name->setFocus();
}

bool FileDialogWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Name && event->type() == QEvent::MouseButtonDblClick) {
    Ok();
    return true;
  }
  // Past this point only mouse releases matter, which makes the cast below valid.
  if (event->type() != QEvent::MouseButtonRelease) return QDialog::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (watched == DefDir) {
    DefaultFolderButton(Form, mouse->button() == Qt::LeftButton);
    Refresh();
    return true;
  }
  if (watched == Preview->viewport()) {
    // The event still goes on to the base class, so the preview box handles the release as usual.
    ClickPreview(Form);
    Refresh();
  }
  return QDialog::eventFilter(watched, event);
}

void FileDialogWidget::FillPlaces() {
  // On this system the places stand where drive letters would: the root, home, the editor's
  // program folder and the default folder.
  const std::pair<QString, std::string> places[] = {
      {"/", "/"},
      {"Home", PathBytes(QDir::homePath())},
      {"Program folder", Session.ProgramFolder},
      {"Default folder", Session.DefaultFolder},
  };
  for (const auto& [caption, path] : places) {
    // A folder that isn't set gets no entry.
    if (path.empty()) continue;
    auto* item = new QListWidgetItem(caption, PlaceList);
    item->setData(Qt::UserRole, PathText(path));
  }
}

void FileDialogWidget::FillLists() {
  // Set for the whole rebuild, because both clear and setSelected can raise itemSelectionChanged.
  Filling = true;
  FolderList->clear();
  // The root has no parent to go up to.
  if (Form.Folder != "/") FolderList->addItem("..");
  for (const std::string& folder : ListedFolders(Form))
    FolderList->addItem(PathText(folder));
  FileList->clear();
  // The mode is set before items are selected: in single selection, each newly selected file would
  // drop the one before.
  FileList->setSelectionMode(Form.MultiSelect ? QAbstractItemView::ExtendedSelection
                                              : QAbstractItemView::SingleSelection);
  for (const std::string& file : ListedFiles(Form)) {
    auto* item = new QListWidgetItem(PathText(file), FileList);
    // The new items start unselected, so the selection is restored by name from the form.
    item->setSelected(std::find(Form.Selected.begin(), Form.Selected.end(), file) !=
                      Form.Selected.end());
  }
  Filling = false;
}

void FileDialogWidget::Refresh() {
  setWindowTitle(Text(Form.Caption));
  // The height comes from the model; the width stays as the user left it.
  resize(width(), Form.Height);
  FolderLabel->setText(PathText(Form.Folder));
  // setText moves the text cursor to the end, so an unchanged name is left alone.
  if (Name->text() != PathText(Form.Name)) Name->setText(PathText(Form.Name));
  FilterBox->clear();
  for (const FileFilterEntry& filter : Form.Filters)
    FilterBox->addItem(Text(filter.Caption));
  // Clearing the box lost its current entry, so the index is set again once the entries are back.
  FilterBox->setCurrentIndex(Form.FilterIndex);
  Details->setText(Text(Form.Details));
  Details->setVisible(Form.DetailsChecked);
  Preview->setVisible(Form.PreviewVisible);
  Preview->setFixedWidth(Form.PreviewWidth);
  // A hidden preview keeps its old text, which is replaced when it is shown again.
  if (Form.PreviewVisible) Preview->setPlainText(Text(Form.Preview));
  DefDir->setText(Text(Form.DefDirCaption));
  Options->setVisible(Form.OptionsVisible);
  Backup->setVisible(Form.BackupVisible);
  Backup->setChecked(Form.BackupChecked);
  LineNos->setText(Text(Form.LineNosCaption));
  LineNos->setChecked(Form.LineNosChecked);
  BlockInsert->setVisible(Form.BlockInsertVisible);
  BlockInsert->setChecked(Form.BlockInsertChecked);
  Stats->setChecked(Form.DetailsChecked);
  CaseGroup->setVisible(Form.CaseVisible);
  Lower->setChecked(Form.LowerChecked);
  Upper->setChecked(Form.UpperChecked);
  FillLists();
}

void FileDialogWidget::TakeName() {
  Form.Name = PathBytes(Name->text());
}

void FileDialogWidget::TakeSelection() {
  std::vector<std::string> names;
  for (const QListWidgetItem* item : FileList->selectedItems())
    names.push_back(PathBytes(item->text()));
  // Passes the complete selection each time, not the difference from the last one.
  SelectFiles(Form, names);
}

void FileDialogWidget::Ok() {
  // The field may hold typing the form hasn't seen yet, so it is taken before the model decides.
  TakeName();
  // No result means the model keeps the dialog open; Refresh then shows whatever it changed in the
  // form.
  if (const std::optional<int> result = FileDialogOk(Form)) {
    done(*result);
    return;
  }
  Refresh();
}

void FileDialogWidget::Cancel() {
  done(FileDialogCancel(Form));
}

int RunFileDialogWidget(FileDialogForm& form) {
  FileDialogWidget dialog(form, QApplication::activeWindow());
  const int result = dialog.exec();
  // Esc and the title bar's close button end the dialog through QDialog's own reject, not through
  // Cancel. Their result is neither of the two file codes, so the model's cancel step runs here
  // and supplies the code.
  return result == kFileDialogFirst || result == kFileDialogSecond ? result
                                                                   : FileDialogCancel(form);
}
