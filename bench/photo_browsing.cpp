// Browsing employee sheets whose photos come from a phone: 48 megapixels,
// stored 8000 x 6000 on their side with the EXIF orientation that turns them
// upright. Each iteration is one step of the employee window's arrows through
// 20 such sheets, offscreen, until the photo box has been painted; the slowest
// step is reported beside the mean.
// Usage: bench_photo_browsing [benchmark flags]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <iostream>

#include "core/archive_file.hpp"
#include "core/program_folder.hpp"
#include "employees/employee_window.hpp"
#include "real_services.hpp"
#include "support/exif_orientation.hpp"
#include "ui/navigator.hpp"
#include "ui/qt_text.hpp"

namespace {

constexpr std::size_t kSheets = 20;
const QSize kStored{8000, 6000};

std::filesystem::path folderPath;

class StayingNavigator : public quarvesto::ui::Navigator {
 public:
  void show(quarvesto::ui::MainWindow) override {}
  void endApplication() override {}
};

// A photo with the detail of a real one (a gradient under noise), which the
// decoder cannot skip through as it would through one colour.
bool writePhonePhoto(const QString& file) {
  QImage picture(kStored, QImage::Format_RGB32);
  QPainter painter(&picture);
  QLinearGradient sky(0, 0, kStored.width(), kStored.height());
  sky.setColorAt(0, QColor(70, 110, 160));
  sky.setColorAt(1, QColor(220, 190, 150));
  painter.fillRect(picture.rect(), sky);
  painter.end();
  QRandomGenerator noise(42);
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const int shift = static_cast<int>(noise.bounded(32)) - 16;
      const QColor c(line[x]);
      line[x] = qRgb(std::clamp(c.red() + shift, 0, 255), std::clamp(c.green() + shift, 0, 255),
                     std::clamp(c.blue() + shift, 0, 255));
    }
  }
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(90);
  if (!writer.write(picture)) return false;
  const std::string turned = quarvesto::testing::withExifOrientation(jpeg.toStdString(), 6);
  QFile out(file);
  return !turned.empty() && out.open(QIODevice::WriteOnly) &&
         out.write(turned.data(), static_cast<qint64>(turned.size())) == static_cast<qint64>(turned.size());
}

bool makeFolder(const std::filesystem::path& root) {
  const quarvesto::ProgramFolder folder(root);
  std::filesystem::create_directories(folder.photosFolder());
  const QString first = quarvesto::ui::fromPath(folder.photoFile(1));
  if (!writePhonePhoto(first)) return false;
  quarvesto::EmployeeArchive archive(folder.employeeArchive());
  for (std::size_t n = 1; n <= kSheets; ++n) {
    quarvesto::TSchedaDipendente sheet;
    sheet.Dipendente = "Dipendente " + std::to_string(n);
    archive.append(sheet);
    if (n > 1) std::filesystem::copy_file(folder.photoFile(1), folder.photoFile(n));
  }
  return true;
}

void browsePhotoSheets(benchmark::State& state) {
  RealServices real;
  const quarvesto::ui::UiServices services = real.services();
  StayingNavigator navigator;
  quarvesto::TfrmDipendenti window(quarvesto::ProgramFolder(folderPath), services, navigator);
  window.show();
  QApplication::processEvents();
  auto* photo = window.findChild<QWidget*>(QStringLiteral("imgFoto"));
  std::size_t step = 0;
  qint64 slowest = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    QMetaObject::invokeMethod(&window, step % kSheets == 0 ? "cmdPrimoClick" : "cmdAvantiClick");
    photo->repaint();
    slowest = std::max(slowest, timer.nsecsElapsed());
    ++step;
  }
  state.counters["slowest_ms"] = static_cast<double>(slowest) / 1e6;
}

}  // namespace

BENCHMARK(browsePhotoSheets)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2 * kSheets);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  QTemporaryDir work;
  folderPath = quarvesto::ui::toPath(work.path());
  if (!work.isValid() || !makeFolder(folderPath)) {
    std::cerr << "bench_photo_browsing: cannot make the phone photos in " << work.path().toStdString() << '\n';
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
