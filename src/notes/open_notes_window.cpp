/*
 * Lists the notes that pass the OpenNotes filter and returns the record of the line the user
 * picks. choose() runs the dialog; showing it triggers fill(), which reads the archive and hands
 * the lines to the list page. The page reports back by signals: a choice is kept in chosen_ and
 * accepts the dialog, while a close request rejects it and leaves chosen_ empty.
 */
#include "notes/open_notes_window.hpp"

#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/archive_file.hpp"
#include "core/io_error.hpp"
#include "core/list_titles.hpp"
#include "core/record_filter.hpp"
#include "core/record_list.hpp"
#include "notes/note_messages.hpp"
#include "ui/access_failure.hpp"
#include "ui/widgets/line_list_page.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto {

namespace {

const ui::LineListLook kList{
    .title = QString::fromUtf8(kOpenNoteListTitle),
    .instruction = QStringLiteral("Fare doppio clic sulla voce in elenco per richiamare la scheda"),
    .findHelpName = "icoIstruzioni01",
    .countLine = false,
};

constexpr QSize kSize{1000, 620};

}  // namespace

TfrmRiepAperti::TfrmRiepAperti(QWidget* owner, const ui::UiServices& services, std::filesystem::path archive)
    : QDialog(owner, ui::kTitleOnlyDialog),
      services_(services),
      archive_(std::move(archive)),
      panContainer_(new ui::LineListPage(services, kList)) {
  setObjectName("TfrmRiepAperti");
  setWindowTitle(QLatin1Char(' ') + kList.title);
  ui::paintGradientBackground(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 16);
  layout->addWidget(panContainer_);
  ui::fixSizeWithinScreen(this, kSize);

  connect(panContainer_, &ui::LineListPage::chosen, this, [this](std::optional<std::size_t> position) {
    // Stored before accept(), since choose() reads it as soon as exec() has returned.
    chosen_ = position;
    accept();
  });
  connect(panContainer_, &ui::LineListPage::closeRequested, this, &QDialog::reject);
}

std::optional<std::size_t> TfrmRiepAperti::choose(QWidget* owner, const ui::UiServices& services,
                                                  std::filesystem::path archive) {
  TfrmRiepAperti dialog(owner, services, std::move(archive));
  dialog.exec();
  return dialog.chosenRecord();
}

void TfrmRiepAperti::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only a show made by the program fills the list; restoring a minimised window keeps the lines
  // and does not read the archive again.
  if (!event->spontaneous()) fill();
}

void TfrmRiepAperti::fill() {
  ui::ListLines open;
  try {
    // Each line carries its record's position, because the two counts part once notes are filtered
    // out: if the first two records are closed, the first line stands for the third.
    forEachListEntry(NoteArchive(archive_), OpenNotes{},
                     [&](ListEntry&& entry) { open.add(std::move(entry.line), entry.position); });
  } catch (const IoError& failure) {
    // The lines read before the failure are shown all the same.
    ui::showAccessFailure(services_.messages, this, ui::MessageKind::Plain, QString::fromUtf8(note_messages::kAccess),
                          failure);
  }
  panContainer_->showLines(std::move(open));
  panContainer_->findField()->setFocus();
}

}  // namespace quarvesto
