// The one-line input dialog's window.
#include "qt/input_dialog_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "mainwin/input_dialog.h"
#include "platform/dialogs.h"
#include "qt/cp437.h"
#include "qt/unicode_to_cp437.h"

// Asks for one line of text in a modal dialog. The constructor builds the widgets once; Ask fills
// them through Present, runs the dialog and converts the entry back to code page 437 bytes, so one
// dialog can serve many prompts.
InputDialogWidget::InputDialogWidget(QWidget* parent) : QDialog(parent) {
  Line = new QLabel(this);
  TxtEntry = new QLineEdit(this);
  TxtEntry->setObjectName("txtEntry");
  TxtEntry->setStyleSheet("QLineEdit { background: yellow; color: black; }");
  TxtEntry->setMinimumWidth(320);
  Ok = new QPushButton("OK", this);
  Cancel = new QPushButton("Cancel", this);
  Help = new QPushButton("Help", this);
  // Enter in the entry presses OK; the other two buttons never take over as default when they get
  // the focus.
  Ok->setDefault(true);
  Cancel->setAutoDefault(false);
  Help->setAutoDefault(false);
  auto* rows = new QVBoxLayout(this);
  rows->addWidget(Line);
  rows->addWidget(TxtEntry);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Ok);
  buttons->addWidget(Cancel);
  buttons->addWidget(Help);
  rows->addLayout(buttons);
  connect(Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Help neither accepts nor rejects, so the dialog stays open with its entry intact.
  connect(Help, &QPushButton::clicked, this, [] { InputDialogHelp(); });
}

void InputDialogWidget::Present(std::string_view caption, std::string_view prompt,
                                std::string_view initial) {
  const QString title = Cp437ToQString(InputCaption(caption));
  setWindowTitle(title);
  // A title bar cuts a long caption short: without a prompt line the dialog says it in full.
  Line->setText(prompt.empty() ? title : Cp437ToQString(prompt));
  TxtEntry->setText(Cp437ToQString(initial));
  TxtEntry->selectAll();
  TxtEntry->setFocus();
}

void InputDialogWidget::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Repeated here because Present runs before the window is on the screen.
  TxtEntry->setFocus();
  TxtEntry->selectAll();
}

std::optional<std::string> InputDialogWidget::Ask(std::string_view caption, std::string_view prompt,
                                                  std::string_view initial) {
  Present(caption, prompt, initial);
  // Cancel and Escape both give nullopt, while OK on an empty entry gives an empty string.
  if (exec() != QDialog::Accepted) return std::nullopt;
  return QStringToCp437(TxtEntry->text());
}
