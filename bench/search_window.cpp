// The note search window filling its list from an archive ("Cerca" with no
// criterion, every note listed), offscreen, until the list has been painted.
// Usage: bench_search_window [benchmark flags] ARCHIVE
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <filesystem>
#include <iostream>

#include "notes/note_search_window.hpp"
#include "real_services.hpp"

namespace {

std::filesystem::path archive;

void fillSearchWindow(benchmark::State& state) {
  RealServices real;
  const quarvesto::ui::UiServices services = real.services();
  std::size_t lines = 0;
  for (auto _ : state) {
    quarvesto::TfrmTrovaNote window(nullptr, services, archive);
    window.show();
    QApplication::processEvents();
    window.findChild<QPushButton*>("btnCerca")->click();
    auto* list = window.findChild<QListView*>("lstRecords");
    list->repaint();
    lines = static_cast<std::size_t>(list->model()->rowCount());
  }
  state.counters["lines"] = static_cast<double>(lines);
}

}  // namespace

BENCHMARK(fillSearchWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (argc != 2) {
    std::cerr << "usage: bench_search_window [benchmark flags] ARCHIVE\n";
    return 2;
  }
  archive = argv[1];
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
