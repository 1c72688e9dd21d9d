#include "app/help/help.hpp"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/base/widgets/window_look.hpp"

namespace quarvesto {

QString helpTitle(HelpTopic topic) {
  switch (topic) {
    case HelpTopic::Overview:
      return QStringLiteral("Uno sguardo a Quarvesto");
    case HelpTopic::ExpenseNotes:
      return QStringLiteral("App Gestione Note Spese");
    case HelpTopic::Employees:
      return QStringLiteral("App Archivio Dipendenti");
    case HelpTopic::Export:
      return QStringLiteral("Esportazione archivio Note Spese in Excel");
  }
  return {};
}

// For now the window shows the topic's title only; the guide's text and the
// link to Guida.pdf come with the help window proper.
void showHelp(QWidget* owner, const ProgramFolder&, const ui::UiServices&, HelpTopic topic) {
  QDialog window(owner, ui::kTitleOnlyDialog);
  window.setObjectName("TfrmGuida");
  window.setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
  auto* lblTitolo = new QLabel(helpTitle(topic));
  lblTitolo->setObjectName("lblTitolo");
  auto* btnChiudi = new QPushButton(QStringLiteral("Chiudi"));
  btnChiudi->setObjectName("btnChiudi");
  QObject::connect(btnChiudi, &QPushButton::clicked, &window, &QDialog::accept);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(lblTitolo);
  layout->addWidget(btnChiudi, 0, Qt::AlignRight);
  // Wide enough for the whole title in the frame.
  window.setFixedSize(window.sizeHint().expandedTo(QSize(420, 0)));
  window.exec();
}

}  // namespace quarvesto
