#include "employees/employee_window.hpp"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/base/widgets/picture.hpp"

namespace quarvesto {

TfrmDipendenti::TfrmDipendenti(const ProgramFolder& folder, const ui::UiServices& services, ui::Navigator& navigator)
    : folder_(folder), services_(services), navigator_(navigator) {
  setObjectName("TfrmDipendenti");
  setWindowTitle(QStringLiteral(" Quarvesto - Archivio Dipendenti"));
  auto* cmdEsci = new ui::Picture("cmdEsci", QStringLiteral(":/pictures/esci.svg"), QSize(48, 48));
  cmdEsci->makeClickable();
  connect(cmdEsci, &ui::Picture::clicked, this, &QWidget::close);

  auto* toolbar = new QHBoxLayout;
  toolbar->addStretch();
  toolbar->addWidget(cmdEsci);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(toolbar);
  layout->addStretch();
  resize(1024, 700);
}

// cmdEsci or the close box: back to the launcher.
void TfrmDipendenti::closeEvent(QCloseEvent* event) {
  event->ignore();
  navigator_.show(ui::MainWindow::Launcher);
}

}  // namespace quarvesto
