// A bare Qt Widgets window: the yardstick bench/run times the program's start against.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Finestra di confronto"));
  window.resize(400, 300);
  window.show();
  return app.exec();
}
