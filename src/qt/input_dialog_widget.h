// The one-line input dialog's window: a caption, an optional line, the entry and OK/Cancel/Help.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;

class InputDialogWidget : public QDialog {
  Q_OBJECT
public:
  explicit InputDialogWidget(QWidget* parent = nullptr);

  // Sets the window for one prompt: the caption with "Enter " before it, the line above the entry
  // (hidden when empty) and the entry, which takes the focus with its whole text selected.
  void Present(std::string_view caption, std::string_view prompt, std::string_view initial);
  // Presents and runs the dialog: the entry on OK, nothing on Cancel.
  std::optional<std::string> Ask(std::string_view caption, std::string_view prompt,
                                 std::string_view initial);

  QLineEdit* Entry() const { return TxtEntry; }
  QPushButton* OkButton() const { return Ok; }
  QPushButton* CancelButton() const { return Cancel; }
  QPushButton* HelpButton() const { return Help; }

protected:
  void showEvent(QShowEvent* event) override;

private:
  QLabel* Line;
  QLineEdit* TxtEntry;
  QPushButton* Ok;
  QPushButton* Cancel;
  QPushButton* Help;
};
