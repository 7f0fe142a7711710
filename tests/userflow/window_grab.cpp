// The screen side of the user-flow tests: grabs a window of the X display into a PNG file and
// reads colours back out of such a file.
//
//   window_grab shot WINDOW FILE.png         the window (an X window id) as it is on the screen
//   window_grab pixel FILE.png X Y           the colour at a point, as #rrggbb
//   window_grab count FILE.png X Y W H #rrggbb
//                                            how many pixels of the rectangle have that colour
//   window_grab span FILE.png X0 Y0 X1 Y1 #rrggbb
//                                            the longest unbroken run of that colour on the
//                                            straight line from (X0, Y0) to (X1, Y1)
//   window_grab first FILE.png X0 Y0 X1 Y1 #rrggbb
//                                            the first point of that colour on the line, as X Y
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int Usage() {
  std::fputs("usage: window_grab shot WINDOW FILE.png | pixel FILE.png X Y |"
             " count FILE.png X Y W H #rrggbb | span|first FILE.png X0 Y0 X1 Y1 #rrggbb\n",
             stderr);
  return 2;
}

int Number(const char* text) {
  return std::atoi(text);
}

QImage Load(const char* path) {
  QImage image(QString::fromLocal8Bit(path));
  if (image.isNull()) std::fprintf(stderr, "window_grab: cannot read %s\n", path);
  return image.convertToFormat(QImage::Format_RGB32);
}

QRgb ColourOf(const char* text) {
  return QColor(QString::fromLatin1(text)).rgb() & 0xFFFFFF;
}

bool Matches(const QImage& image, int x, int y, QRgb colour) {
  return image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFF) == colour;
}

int Shot(const char* window, const char* path) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 1;
  const QPixmap picture = screen->grabWindow(std::strtoull(window, nullptr, 0));
  return !picture.isNull() && picture.save(QString::fromLocal8Bit(path), "PNG") ? 0 : 1;
}

int Pixel(const QImage& image, int x, int y) {
  if (!image.valid(x, y)) return 1;
  std::printf("%s\n", QColor(image.pixel(x, y)).name().toLatin1().constData());
  return 0;
}

int Count(const QImage& image, const QRect& area, QRgb colour) {
  long count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      count += Matches(image, x, y, colour);
  std::printf("%ld\n", count);
  return 0;
}

// The points of the straight line from one point to another, in order.
std::vector<QPoint> LineOf(QPoint from, QPoint to) {
  const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
  std::vector<QPoint> points;
  for (int i = 0; i <= steps; ++i)
    points.emplace_back(from.x() + (steps ? (to.x() - from.x()) * i / steps : 0),
                        from.y() + (steps ? (to.y() - from.y()) * i / steps : 0));
  return points;
}

int Span(const QImage& image, QPoint from, QPoint to, QRgb colour) {
  int run = 0;
  int longest = 0;
  for (const QPoint& p : LineOf(from, to)) {
    run = Matches(image, p.x(), p.y(), colour) ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  std::printf("%d\n", longest);
  return 0;
}

int First(const QImage& image, QPoint from, QPoint to, QRgb colour) {
  for (const QPoint& p : LineOf(from, to))
    if (Matches(image, p.x(), p.y(), colour)) {
      std::printf("%d %d\n", p.x(), p.y());
      return 0;
    }
  return 1;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  if (command == "shot" && argc == 4) {
    QGuiApplication app(argc, argv);
    return Shot(argv[2], argv[3]);
  }
  const QImage image = Load(argv[2]);
  if (image.isNull()) return 1;
  if (command == "pixel" && argc == 5) return Pixel(image, Number(argv[3]), Number(argv[4]));
  if (command == "count" && argc == 8)
    return Count(image, QRect(Number(argv[3]), Number(argv[4]), Number(argv[5]), Number(argv[6])),
                 ColourOf(argv[7]));
  if ((command == "span" || command == "first") && argc == 8) {
    const QPoint from(Number(argv[3]), Number(argv[4]));
    const QPoint to(Number(argv[5]), Number(argv[6]));
    return command == "span" ? Span(image, from, to, ColourOf(argv[7]))
                             : First(image, from, to, ColourOf(argv[7]));
  }
  return Usage();
}
