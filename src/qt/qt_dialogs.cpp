// Qt message boxes and input dialogs.
#include "qt/qt_dialogs.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>

#include "platform/form.h"
#include "qt/cp437.h"
#include "qt/edit_font.h"
#include "qt/input_dialog_widget.h"
#include "qt/unicode_to_cp437.h"

namespace {

// Builds each message box, file picker and font dialog on the stack, runs it modally and turns
// Qt's result into the platform's own types. Both box calls meet in Run, which takes its icon and
// buttons from the two mapping functions here. Only the prompt window outlives a call: it is held
// through a guarded pointer, because the parent it shares with the other dialogs may delete it
// first.
QMessageBox::Icon IconOf(BoxKind kind) {
  switch (kind) {
  case BoxKind::Warning:
    return QMessageBox::Warning;
  case BoxKind::Error:
    return QMessageBox::Critical;
  case BoxKind::Confirmation:
    return QMessageBox::Question;
  default:
    return QMessageBox::Information;
  }
}

QMessageBox::StandardButtons ButtonsOf(BoxButtons buttons) {
  switch (buttons) {
  case BoxButtons::YesNoCancel:
    return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  case BoxButtons::OkCancel:
    return QMessageBox::Ok | QMessageBox::Cancel;
  case BoxButtons::YesNo:
    return QMessageBox::Yes | QMessageBox::No;
  default:
    return QMessageBox::Ok;
  }
}

} // namespace

BoxAnswer QtDialogs::Run(BoxKind kind, BoxButtons buttons, std::string_view text,
                         const std::optional<ScreenPoint>& at) {
  QMessageBox box(IconOf(kind), QStringLiteral("Quorvane"), Cp437ToQString(text),
                  ButtonsOf(buttons), Parent);
  // Closing the box without a button is the harmless answer.
  if (buttons == BoxButtons::YesNo) box.setEscapeButton(QMessageBox::No);
  // A box moved before it is shown keeps its place instead of centring on its parent.
  if (at) box.move(at->X, at->Y);
  switch (box.exec()) {
  case QMessageBox::Yes:
    return BoxAnswer::Yes;
  case QMessageBox::No:
    return BoxAnswer::No;
  case QMessageBox::Ok:
    return BoxAnswer::Ok;
  default:
    // What is left is Cancel or a result without a case above. A box with only Ok has nothing to
    // refuse and answers Ok, the others answer Cancel. A YesNo box has no Cancel button, which is
    // why closing it is mapped to No before it runs.
    return buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::Cancel;
  }
}

BoxAnswer QtDialogs::Box(BoxKind kind, BoxButtons buttons, std::string_view text, int) {
  return Run(kind, buttons, text, std::nullopt);
}

BoxAnswer QtDialogs::BoxAt(ScreenPoint at, BoxKind kind, BoxButtons buttons,
                           std::string_view text) {
  return Run(kind, buttons, text, at);
}

QtDialogs::QtDialogs(QWidget* parent) : Parent(parent) {}

QtDialogs::~QtDialogs() {
  // If the parent has already deleted the input window, the QPointer is null and this delete does
  // nothing.
  delete Input;
}

void QtDialogs::SetParent(QWidget* parent) {
  Parent = parent;
  // The input window belongs to the old parent, so it goes. The QPointer turns null with it, and
  // the next Prompt makes a new window under the new parent.
  delete Input;
}

std::optional<std::string> QtDialogs::Prompt(std::string_view caption, std::string_view prompt,
                                             std::string_view initial) {
  // One input window, made on first use and reused by every prompt; its parent may delete it first.
  if (!Input) Input = new InputDialogWidget(Parent);
  return Input->Ask(caption, prompt, initial);
}

std::optional<std::string> QtDialogs::PickFile(const FilePickRequest& request) {
  QFileDialog picker(Parent, Cp437ToQString(request.Caption),
                     QFile::decodeName(request.Folder.c_str()));
  picker.setOption(QFileDialog::DontUseNativeDialog);
  picker.setOption(QFileDialog::DontConfirmOverwrite);
  // AnyFile also takes a typed name that does not exist yet.
  picker.setFileMode(request.MultiSelect ? QFileDialog::ExistingFiles : QFileDialog::AnyFile);
  QStringList filters;
  // Qt wants the patterns in brackets with blanks between them: the caption "Text" with the mask
  // "*.txt;*.doc" becomes "Text (*.txt *.doc)".
  for (const FileFilterEntry& filter : request.Filters)
    filters << Cp437ToQString(filter.Caption).trimmed() + " (" +
                   QString::fromLatin1(filter.Mask.c_str()).replace(';', ' ') + ")";
  picker.setNameFilters(filters);
  // The index counts from 0; one outside the list leaves the picker's own choice of filter.
  if (request.FilterIndex >= 0 && request.FilterIndex < filters.size())
    picker.selectNameFilter(filters[request.FilterIndex]);
  // A name with wildcards is a mask and not a file, so it is not preselected.
  if (!request.Name.empty() && request.Name.find_first_of("*?") == std::string::npos)
    picker.selectFile(QFile::decodeName(request.Name.c_str()));
  // The caller's check decides whether a chosen path closes the picker.
  while (picker.exec() == QDialog::Accepted && !picker.selectedFiles().isEmpty()) {
    const std::string path = QFile::encodeName(picker.selectedFiles().front()).toStdString();
    // Without an Accept callback the first choice is final. After a refusal the same picker runs
    // again, until a path is accepted or the user cancels.
    if (!request.Accept || request.Accept(path)) return path;
  }
  return std::nullopt;
}

std::optional<FontSpec> QtDialogs::PickFont(const FontSpec& current, bool fixedPitchOnly,
                                            const std::function<void(const FontSpec&)>& apply) {
  const QFont initial = EditFont(current.Name, current.Size, current.Bold);
  QFontDialog dialog(initial, Parent);
  dialog.setWindowTitle(QStringLiteral("Font"));
  QFontDialog::FontDialogOptions options = QFontDialog::DontUseNativeDialog;
  if (fixedPitchOnly) options |= QFontDialog::MonospacedFonts;
  dialog.setOptions(options);
  // The family a logical name is drawn with stands for that name, so the treeing checks keep
  // seeing "Terminal" or "MS LineDraw".
  const auto chosen = [&](const QFont& font) {
    FontSpec spec;
    spec.Name =
        font.family() == initial.family() ? current.Name : font.family().toLatin1().toStdString();
    // pointSize is -1 for a font sized in pixels; the current size is kept then.
    spec.Size = font.pointSize() > 0 ? font.pointSize() : current.Size;
    spec.Bold = font.bold();
    // QFontInfo describes the font really used for drawing, which can differ from the one
    // requested.
    spec.Pitch = QFontInfo(font).fixedPitch() ? FontPitch::Fixed : FontPitch::Variable;
    return spec;
  };
  if (apply) {
    // The button box can be found as a child because Qt's own dialog is used, not the native one.
    // The lambda may hold locals by reference, since clicks arrive only while exec runs below.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
      QPushButton* button = buttons->addButton(QDialogButtonBox::Apply);
      QObject::connect(button, &QPushButton::clicked, &dialog,
                       [&] { apply(chosen(dialog.currentFont())); });
    }
  }
  // Cancelling returns nothing, but does not take back what Apply has already passed on.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return chosen(dialog.selectedFont());
}

void QtDialogs::RunModal(Form& form) {
  // With no window there is nothing for the user to close, and the loop below could wait for ever.
  if (!form.View) {
    form.Close();
    return;
  }
  // Each pass sleeps until an event arrives and then tests both flags again, so a handler ends the
  // loop by hiding the form or clearing Modal.
  while (form.Visible && form.Modal)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
