/*
 * Prints or previews the note from what the window's fields hold. Each dialog hands ConfirmDialog
 * a look and an action; the action builds the page when it runs, then passes it to the printing
 * service.
 */
#include "notes/note_print_dialogs.hpp"

#include "core/page_fields.hpp"
#include "notes/note_fields.hpp"
#include "reports/note_page.hpp"
#include "reports/prepare.hpp"
#include "ui/record/record_fields.hpp"

namespace quarvesto {

namespace {

const ui::ConfirmLook kPrint{
    .name = "TfrmStampaNota",
    .caption = QStringLiteral(" Stampa documento"),
    .illustration = QStringLiteral(":/pictures/stampa_documento.svg"),
    .confirm = QStringLiteral("Stampa"),
    .failure = QStringLiteral("Attenzione: la stampa non è andata a buon fine."),
};

const ui::ConfirmLook kPreview{
    .name = "TfrmAnteprimaNota",
    .caption = QStringLiteral(" Anteprima di stampa"),
    .illustration = QStringLiteral(":/pictures/anteprima_documento.svg"),
    .confirm = QStringLiteral("Mostra anteprima"),
    .failure = QStringLiteral("Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine."),
};

}  // namespace

reports::PreparedReport notePage(const QWidget* noteWindow) {
  reports::ReportTemplate page = reports::notePageTemplate();
  // The field texts go through a record into page fields and fill the template in place, so this
  // must come before prepare.
  reports::fillNotePage(
      page, reports::fieldTexts(pageFields(ui::recordFromFields<TSchedaNota>(noteWindow, {note_fields::kFields}))));
  return reports::prepare(page);
}

// The action keeps noteWindow and a reference to the printing service, so both must still exist
// whenever it runs.
TfrmStampaNota::TfrmStampaNota(QWidget* noteWindow, const ui::UiServices& services)
    : ConfirmDialog(noteWindow, services.messages, kPrint,
                    [this, noteWindow, &printing = services.printing] { printing.print(this, notePage(noteWindow)); }) {
}

TfrmAnteprimaNota::TfrmAnteprimaNota(QWidget* noteWindow, const ui::UiServices& services)
    : ConfirmDialog(noteWindow, services.messages, kPreview, [this, noteWindow, &printing = services.printing] {
        // warnOver gets the print dialog's failure text here; the preview's own stays in kPreview.
        printing.preview(this, notePage(noteWindow), warnOver(kPrint.failure));
      }) {}

}  // namespace quarvesto
