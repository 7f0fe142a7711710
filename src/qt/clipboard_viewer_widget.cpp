// The clipboard viewer's window.
#include "qt/clipboard_viewer_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextCursor>
#include <QVBoxLayout>

#include "mainwin/help_pages.h"
#include "qt/cp437.h"
#include "qt/unicode_to_cp437.h"

namespace {

// Pixels holds the rows one after another, Width values each: x = 2, y = 1 in a picture 10 wide is
// entry 12. Each value is taken as a 32-bit ARGB colour.
QImage ToQImage(const ClipImage& image) {
  QImage picture(image.Width, image.Height, QImage::Format_ARGB32);
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x)
      picture.setPixel(x, y, image.Pixels[static_cast<size_t>(y * image.Width + x)]);
  return picture;
}

} // namespace

// The dialog works directly on the caller's form, which must outlive it. Edits go into the form at
// once, not on OK.
ClipboardViewerWidget::ClipboardViewerWidget(ClipboardViewerForm& form, QWidget* parent)
    : QDialog(parent), Form(form) {
  setWindowTitle(Cp437ToQString(Form.Caption));
  Text = new QPlainTextEdit(this);
  Text->setObjectName("memClip");
  Text->setToolTip("This Clipboard text can be edited");
  Text->installEventFilter(this);
  // Keys arrive at the text box and mouse events at its viewport, so both are watched.
  Text->viewport()->installEventFilter(this);
  ImageBox = new QScrollArea(this);
  ImageBox->setObjectName("scrImage");
  Image = new QLabel;
  Image->setObjectName("imgClip");
  // The label was made without a parent; the scroll area now owns it.
  ImageBox->setWidget(Image);
  auto* group = new QGroupBox("  Display Option ", this);
  auto* options = new QVBoxLayout(group);
  const std::pair<const char*, const char*> captions[] = {
      {"Clipboard", "Display clipboard's current contents (and lose currently displayed option)"},
      {"Main Window", "Snapshot PELLORAND's Main window for clipboard"},
      {"Active Window", "Snapshot current active window in PELLORAND for clipboard"},
      {"New text block", "Start a new text block for Clipboard"},
  };
  // A button's index is cast to ClipDisplay here and back in Refresh, so the captions must stay in
  // the order of that enum.
  for (int i = 0; i < 4; ++i) {
    Displays[i] = new QRadioButton(captions[i].first, group);
    Displays[i]->setToolTip(captions[i].second);
    options->addWidget(Displays[i]);
    // clicked comes from the user alone; setChecked in Refresh does not raise it, so refreshing
    // cannot start another choice. The check boxes rely on the same.
    connect(Displays[i], &QRadioButton::clicked, this, [this, i] {
      ChooseClipDisplay(Form, static_cast<ClipDisplay>(i));
      Refresh();
    });
  }
  Changed = new QLabel("Changed", this);
  Changed->setObjectName("lblChange");
  Changed->setToolTip(
      "Display is different from Clipboard : Select Ok to replace clipboard contents");
  SizeCaption = new QLabel("Text size (characters)", this);
  Size = new QLabel(this);
  Size->setObjectName("lblSize");
  Fold = new QCheckBox("Line Fold", this);
  Fold->setObjectName("chkFold");
  ActualSize = new QCheckBox("Actual Size", this);
  ActualSize->setObjectName("chkSize");
  auto* ok = new QPushButton("&OK", this);
  ok->setObjectName("bitFileOpenOk");
  ok->setToolTip("Save the currently displayed text/image as clipboard and exit");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelBtn");
  cancel->setToolTip("Exit leaving clipboard intact");
  auto* help = new QPushButton("&Help", this);
  // Buttons in a QDialog are auto-default otherwise, and Enter could then set off OK.
  for (QPushButton* button : {ok, cancel, help})
    button->setAutoDefault(false);

  auto* grid = new QGridLayout(this);
  grid->addWidget(Text, 0, 0, 6, 1);
  // The text and the picture share the same cells; Refresh shows one and hides the other.
  grid->addWidget(ImageBox, 0, 0, 6, 1);
  grid->addWidget(group, 0, 1);
  grid->addWidget(Changed, 1, 1);
  grid->addWidget(SizeCaption, 2, 1);
  grid->addWidget(Size, 3, 1);
  grid->addWidget(Fold, 4, 1);
  grid->addWidget(ActualSize, 5, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  grid->addLayout(buttons, 6, 0, 1, 2);

  connect(Text, &QPlainTextEdit::textChanged, this, [this] {
    // textChanged is also raised when Refresh sets the text, and that must not count as an edit.
    if (Filling) return;
    EditClipText(Form, QStringToCp437(Text->toPlainText()));
    Refresh();
  });
  connect(Fold, &QCheckBox::clicked, this, [this](bool checked) {
    Form.Fold = checked;
    Refresh();
  });
  connect(ActualSize, &QCheckBox::clicked, this, [this](bool checked) {
    Form.ActualSize = checked;
    Refresh();
  });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { FormHelp(kClipboardViewerHelp); });
  // The form is activated before the first Refresh, so the widgets are filled from its state after
  // that call.
  ActivateClipboardViewer(Form);
  Refresh();
}

bool ClipboardViewerWidget::eventFilter(QObject* watched, QEvent* event) {
  // The viewer edits the text as a whole: a key or mouse release leaves no selection behind.
  if ((watched == Text || watched == Text->viewport()) &&
      (event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonRelease)) {
    QTextCursor cursor = Text->textCursor();
    cursor.clearSelection();
    // textCursor returns a copy, so the change takes effect only when it is set back. The caret
    // keeps its position.
    Text->setTextCursor(cursor);
  }
  return QDialog::eventFilter(watched, event);
}

void ClipboardViewerWidget::Refresh() {
  // Set for the whole refill, so that the text handler ignores changes made here.
  Filling = true;
  Displays[static_cast<int>(Form.Display)]->setChecked(true);
  Text->setVisible(Form.TextView);
  Fold->setVisible(Form.TextView);
  SizeCaption->setVisible(Form.TextView);
  Size->setVisible(Form.TextView);
  ImageBox->setVisible(!Form.TextView);
  ActualSize->setVisible(!Form.TextView);
  const QString text = Cp437ToQString(Form.Text);
  // Setting the text moves the caret to the start. After a keystroke the form normally holds the
  // same text, so the comparison lets the user type on.
  if (Text->toPlainText() != text) Text->setPlainText(text);
  Text->setLineWrapMode(Form.Fold ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  Text->setHorizontalScrollBarPolicy(Form.Fold ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  Size->setText(Cp437ToQString(Form.Size));
  Changed->setVisible(Form.Changed);
  Fold->setChecked(Form.Fold);
  ActualSize->setChecked(Form.ActualSize);
  // An empty pixmap clears a picture shown earlier.
  Image->setPixmap(Form.HasImage ? QPixmap::fromImage(ToQImage(Form.Image)) : QPixmap());
  // Without actual size the box stretches the label to its own size and the label scales the
  // picture to fit. With it the label takes the picture's size and the box scrolls, hence
  // adjustSize after the pixmap is set.
  Image->setScaledContents(!Form.ActualSize);
  ImageBox->setWidgetResizable(!Form.ActualSize);
  if (Form.ActualSize) Image->adjustSize();
  Filling = false;
}

bool RunClipboardViewerWidget(ClipboardViewerForm& form) {
  ClipboardViewerWidget dialog(form, QApplication::activeWindow());
  // exec blocks until the dialog closes. The form keeps its edits after Cancel too, so the caller
  // has to go by this result.
  return dialog.exec() == QDialog::Accepted;
}
