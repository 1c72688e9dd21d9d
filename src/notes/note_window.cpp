#include "notes/note_window.hpp"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/base/widgets/picture.hpp"

namespace quarvesto {

TfrmNoteSpese::TfrmNoteSpese(const ProgramFolder& folder, const ui::UiServices& services, ui::Navigator& navigator)
    : folder_(folder),
      services_(services),
      navigator_(navigator),
      lblFile_(new QLabel(this)),
      lblPosizione_(new QLabel(this)) {
  setObjectName("TfrmNoteSpese");
  lblFile_->setObjectName("lblFile");
  lblFile_->hide();
  lblPosizione_->setObjectName("lblPosizione");
  lblPosizione_->setAlignment(Qt::AlignCenter);
  auto* cmdEsci = new ui::Picture("cmdEsci", QStringLiteral(":/pictures/esci.svg"), QSize(48, 48));
  cmdEsci->makeClickable();
  connect(cmdEsci, &ui::Picture::clicked, this, &QWidget::close);

  auto* toolbar = new QHBoxLayout;
  toolbar->addWidget(lblPosizione_);
  toolbar->addStretch();
  toolbar->addWidget(cmdEsci);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(toolbar);
  layout->addStretch();
  resize(1024, 700);
}

void TfrmNoteSpese::setArchiveFile(const QString& path) {
  lblFile_->setText(path);
}

QString TfrmNoteSpese::archiveFile() const {
  return lblFile_->text();
}

// cmdEsci or the close box: back to the launcher.
void TfrmNoteSpese::closeEvent(QCloseEvent* event) {
  event->ignore();
  navigator_.show(ui::MainWindow::Launcher);
}

}  // namespace quarvesto
