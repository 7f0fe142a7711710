// The clipboard viewer's window: the text or the picture and the display options.
#pragma once

#include <QDialog>

#include "mainwin/clipboard_viewer.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QScrollArea;

class ClipboardViewerWidget : public QDialog {
  Q_OBJECT
public:
  ClipboardViewerWidget(ClipboardViewerForm& form, QWidget* parent = nullptr);

  void Refresh();
  QPlainTextEdit* TextBox() const { return Text; }
  QRadioButton* DisplayButton(ClipDisplay display) const {
    return Displays[static_cast<int>(display)];
  }
  QLabel* ChangedLabel() const { return Changed; }
  QLabel* SizeLabel() const { return Size; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  ClipboardViewerForm& Form;
  QPlainTextEdit* Text;
  QScrollArea* ImageBox;
  QLabel* Image;
  QRadioButton* Displays[4];
  QLabel* Changed;
  QLabel* SizeCaption;
  QLabel* Size;
  QCheckBox* Fold;
  QCheckBox* ActualSize;
  bool Filling = false;
};

// Runs the form in a ClipboardViewerWidget: true for "&OK"; the view the GUI installs.
bool RunClipboardViewerWidget(ClipboardViewerForm& form);
