// Message boxes, the one-line input dialog and the pickers as Qt shows them.
#pragma once

#include <QPointer>

#include "platform/dialogs.h"
#include "qt/input_dialog_widget.h"

class QWidget;

class QtDialogs : public Dialogs {
public:
  // parent may be none; the boxes then stand alone.
  explicit QtDialogs(QWidget* parent = nullptr);
  ~QtDialogs() override;
  void SetParent(QWidget* parent);

  BoxAnswer Box(BoxKind kind, BoxButtons buttons, std::string_view text, int index = -1) override;
  BoxAnswer BoxAt(ScreenPoint at, BoxKind kind, BoxButtons buttons, std::string_view text) override;
  std::optional<std::string> Prompt(std::string_view caption, std::string_view prompt,
                                    std::string_view initial) override;
  std::optional<std::string> PickFile(const FilePickRequest& request) override;
  std::optional<FontSpec> PickFont(const FontSpec& current, bool fixedPitchOnly,
                                   const std::function<void(const FontSpec&)>& apply) override;
  // Runs the events until the form's window is hidden or made modeless; a form without a window
  // is closed at once.
  void RunModal(Form& form) override;

private:
  // Shows box modally, at its top-left corner when one is given, and reads the button pressed.
  BoxAnswer Run(BoxKind kind, BoxButtons buttons, std::string_view text,
                const std::optional<ScreenPoint>& at);
  QWidget* Parent;
  QPointer<InputDialogWidget> Input;
};
