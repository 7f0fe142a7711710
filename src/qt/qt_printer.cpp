// Printing text lines and pictures with QPainter on a QPrinter.
#include "qt/qt_printer.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "qt/cp437.h"
#include "qt/edit_font.h"

// Prints in device pixels from the top left of the page, with Y as the top of the next text line.
// Begin must succeed first: without an open painter the drawing calls do nothing. The device is
// made on first need and kept, so that choices made in Setup hold for later jobs. A failed page
// break is only noted in Failed, and End reports it.
QtPrinter::QtPrinter(std::string pdfFile) : PdfFile(std::move(pdfFile)) {}

QtPrinter::~QtPrinter() {
  End();
}

QPrinter& QtPrinter::Device() {
  if (TheDevice) return *TheDevice;
  TheDevice = std::make_unique<QPrinter>(QPrinter::HighResolution);
  std::string pdf = PdfFile;
  if (pdf.empty() && QPrinterInfo::availablePrinters().isEmpty())
    pdf = QDir::home().filePath(QStringLiteral("quorvane-print.pdf")).toStdString();
  if (!pdf.empty()) {
    TheDevice->setOutputFormat(QPrinter::PdfFormat);
    TheDevice->setOutputFileName(QString::fromLocal8Bit(pdf));
  }
  return *TheDevice;
}

bool QtPrinter::Setup() {
  QPrintDialog dialog(&Device(), DialogParent);
  dialog.setWindowTitle(QStringLiteral("Print Setup"));
  return dialog.exec() == QDialog::Accepted;
}

bool QtPrinter::Begin(std::string_view title, const FontSpec& font) {
  // A job still open is finished first, since a paint device takes one painter at a time.
  End();
  QPrinter& device = Device();
  device.setDocName(Cp437ToQString(title));
  Painter = std::make_unique<QPainter>();
  if (!Painter->begin(&device)) {
    Abandon();
    return false;
  }
  // Tying the font to the device turns its point size into pixels at the printer's resolution
  // instead of the screen's.
  Painter->setFont(QFont(EditFont(font.Name, font.Size, font.Bold), &device));
  // At least 1, because LinesPerPage divides by it.
  LineHeight = std::max(1, Painter->fontMetrics().height());
  Y = 0;
  Failed = false;
  return true;
}

int QtPrinter::LinesPerPage() {
  if (!Painter) return 0;
  // Rounds down to match the page break in Line: a height of 1000 with lines of 60 gives 16, and
  // the seventeenth would reach 1020 and starts a new page.
  return std::max(1, Painter->viewport().height() / LineHeight);
}

void QtPrinter::Line(std::string_view text) {
  if (!Painter) return;
  if (Y + LineHeight > Painter->viewport().height()) NewPage();
  // drawText places the baseline, so the ascent is added to the line's top.
  Painter->drawText(0, Y + Painter->fontMetrics().ascent(), Cp437ToQString(text));
  Y += LineHeight;
}

void QtPrinter::UnderlinedLine(std::string_view text) {
  if (!Painter) return;
  QFont font = Painter->font();
  font.setUnderline(true);
  Painter->setFont(font);
  Line(text);
  font.setUnderline(false);
  Painter->setFont(font);
}

void QtPrinter::NewPage() {
  if (!Painter) return;
  if (!Device().newPage()) Failed = true;
  Y = 0;
}

void QtPrinter::Picture(const ClipImage& image, bool fitToPage) {
  // The pixel count must match exactly, because the QImage below reads the buffer in place, at 4
  // bytes a pixel.
  if (!Painter || image.Width <= 0 || image.Height <= 0 ||
      image.Pixels.size() != static_cast<size_t>(image.Width) * image.Height)
    return;
  const QImage picture(reinterpret_cast<const uchar*>(image.Pixels.data()), image.Width,
                       image.Height, image.Width * 4, QImage::Format_ARGB32);
  const QRect page = Painter->viewport();
  if (fitToPage) {
    // A picture of 200 by 100 on a page of 1000 by 800 becomes 1000 by 500.
    const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
    Painter->drawImage(QRect(QPoint(0, 0), size), picture);
  } else {
    Painter->drawImage(QPoint(0, 0), picture);
  }
}

void QtPrinter::Abandon() {
  // The painter goes first, so that it is no longer writing when the PDF file is removed.
  Painter.reset();
  QPrinter& device = Device();
  if (device.outputFormat() == QPrinter::PdfFormat && !device.outputFileName().isEmpty())
    QFile::remove(device.outputFileName());
}

bool QtPrinter::End() {
  if (!Painter) return false;
  // end() stands first so that the painter is closed even after a failed page break.
  const bool ended = Painter->end() && !Failed;
  if (!ended) {
    Abandon();
    return false;
  }
  Painter.reset();
  return true;
}
