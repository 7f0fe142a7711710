// Qt message boxes and input dialogs.
#include "qt/qt_dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

#include "qt/cp437.h"
#include "qt/unicode_to_cp437.h"

namespace {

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

BoxAnswer QtDialogs::Box(BoxKind kind, BoxButtons buttons, std::string_view text, int) {
  QMessageBox box(IconOf(kind), QStringLiteral("Quorvane"), Cp437ToQString(text),
                  ButtonsOf(buttons), Parent);
  // Closing the box without a button is the harmless answer.
  if (buttons == BoxButtons::YesNo) box.setEscapeButton(QMessageBox::No);
  switch (box.exec()) {
  case QMessageBox::Yes:
    return BoxAnswer::Yes;
  case QMessageBox::No:
    return BoxAnswer::No;
  case QMessageBox::Ok:
    return BoxAnswer::Ok;
  default:
    return buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::Cancel;
  }
}

std::optional<std::string> QtDialogs::Prompt(std::string_view caption, std::string_view prompt,
                                             std::string_view initial) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(Parent, Cp437ToQString(caption), Cp437ToQString(prompt),
                            QLineEdit::Normal, Cp437ToQString(initial), &ok);
  if (!ok) return std::nullopt;
  return QStringToCp437(text);
}
