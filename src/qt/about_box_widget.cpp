// The About box's window.
#include "qt/about_box_widget.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "qt/cp437.h"

// Shows an AboutForm and passes mouse events on to its functions. The constructor makes the dialog
// the event filter of the icon and the three labels, since a QLabel has no clicked signal;
// eventFilter reports hovers and clicks, and Refresh then copies the form's link colours to the
// labels. The form is held by reference and must outlive the dialog.
AboutBoxWidget::AboutBoxWidget(AboutForm& form, QWidget* parent) : QDialog(parent), Form(form) {
  setWindowTitle(Cp437ToQString(Form.Caption));
  ProgramIcon = new QLabel(this);
  ProgramIcon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(48));
  ProgramIcon->installEventFilter(this);
  auto* rows = new QVBoxLayout(this);
  rows->addWidget(ProgramIcon);
  rows->addWidget(new QLabel("Quorvane: a programmer's and web author's editor", this));
  for (int i = 0; i < 3; ++i) {
    Links[i] = new QLabel(
        QString::fromLatin1(kAboutLinks[static_cast<size_t>(i)].Caption.data(),
                            static_cast<int>(kAboutLinks[static_cast<size_t>(i)].Caption.size())),
        this);
    Links[i]->setToolTip(
        QString::fromLatin1(kAboutLinkHint.data(), static_cast<int>(kAboutLinkHint.size())));
    // Without this the background colour that Refresh puts in the palette would not be painted.
    Links[i]->setAutoFillBackground(true);
    Links[i]->installEventFilter(this);
    rows->addWidget(Links[i]);
  }
  auto* ok = new QPushButton("Ok", this);
  rows->addWidget(ok);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  Refresh();
}

bool AboutBoxWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ProgramIcon && event->type() == QEvent::Enter) {
    HoverAboutIcon(Form);
    // Hovering changes only the form, so the labels have to be recoloured from it.
    Refresh();
  }
  for (int i = 0; i < 3; ++i) {
    if (watched != Links[i]) continue;
    if (event->type() == QEvent::Enter) {
      HoverAboutLink(Form, i);
      Refresh();
    } else if (event->type() == QEvent::MouseButtonRelease) {
      ClickAboutLink(i);
      // The release is used up here and does not reach the label; any mouse button counts as a
      // click.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void AboutBoxWidget::Refresh() {
  for (int i = 0; i < 3; ++i) {
    QPalette palette = Links[i]->palette();
    const bool red = Form.Colours[static_cast<size_t>(i)] == LinkColour::Red;
    palette.setColor(QPalette::Window, red ? Qt::red : Qt::yellow);
    palette.setColor(QPalette::WindowText, Qt::black);
    Links[i]->setPalette(palette);
  }
}

void RunAboutBoxWidget(AboutForm& form) {
  AboutBoxWidget box(form, QApplication::activeWindow());
  // exec blocks until the box closes, so the form is needed only during this call.
  box.exec();
}
