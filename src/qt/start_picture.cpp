// Drawing the start picture to the size of the main window's client area.
#include "qt/start_picture.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

QPixmap StartPicture(const std::string& programFolder, QSize size) {
  QString path;
  for (const char* name : {"QV_Hdr.bmp", "QV_Hdr.svg"}) {
    const QString candidate = QString::fromLocal8Bit(programFolder + name);
    if (QFile::exists(candidate)) {
      path = candidate;
      break;
    }
  }
  if (path.isEmpty() || size.isEmpty()) return {};
  QImageReader reader(path);
  const QSize natural = reader.size();
  if (natural.isEmpty()) return {};
  // A drawing scales to any size; a bitmap is drawn at most at its own size.
  const QSize wanted = natural.scaled(size, Qt::KeepAspectRatio);
  reader.setScaledSize(reader.format() == "svg" ? wanted : natural.boundedTo(wanted));
  const QImage picture = reader.read();
  if (picture.isNull()) return {};
  QPixmap field(size);
  // The field takes the picture's corner colour, so that the picture seems to fill the window.
  field.fill(picture.pixelColor(0, 0));
  QPainter painter(&field);
  const QSize shown = picture.size();
  painter.drawImage((size.width() - shown.width()) / 2, (size.height() - shown.height()) / 2,
                    picture);
  return field;
}
