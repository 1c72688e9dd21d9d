// Draws the program's icon, an SVG file, as a square PNG of the given side
// in pixels, on a transparent ground: the sizes the desktop's icon theme wants.
// usage: quarvesto-render-icon ICON.svg SIDE OUT.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  bool isNumber = false;
  const int side = argc == 4 ? QString::fromLocal8Bit(argv[2]).toInt(&isNumber) : 0;
  if (!isNumber || side <= 0) {
    std::fprintf(stderr, "usage: quarvesto-render-icon ICON.svg SIDE OUT.png\n");
    return 2;
  }
  QSvgRenderer icon(QString::fromLocal8Bit(argv[1]));
  if (!icon.isValid()) {
    std::fprintf(stderr, "quarvesto-render-icon: cannot read %s\n", argv[1]);
    return 1;
  }
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  icon.render(&painter);
  painter.end();
  if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "quarvesto-render-icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
