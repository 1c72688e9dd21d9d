#include "employees/employee_print_dialogs.hpp"

#include "reports/drawing.hpp"
#include "reports/employee_sheet.hpp"
#include "reports/prepare.hpp"

namespace quarvesto {

namespace {

// Each message's line breaks are a line feed and a carriage return.
const ui::ConfirmLook kPrint{
    .name = "TfrmStampaDipendenti",
    .caption = QStringLiteral(" Stampa documento"),
    .illustration = QStringLiteral(":/pictures/stampa_documento.svg"),
    .confirm = QStringLiteral("Stampa"),
    .failure = QStringLiteral("Attenzione: la stampa della scheda non è andata a buon fine.\n\r\n\r"
                              "Si consiglia di ridurre le dimensioni della foto."),
};

const ui::ConfirmLook kPreview{
    .name = "TfrmAnteprimaDipendenti",
    .caption = QStringLiteral(" Anteprima di stampa"),
    .illustration = QStringLiteral(":/pictures/anteprima_documento.svg"),
    .confirm = QStringLiteral("Mostra anteprima"),
    .failure =
        QStringLiteral("Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine.\n\r\n\r"
                       "Si consiglia di ridurre le dimensioni della foto."),
};

// The blue euro sign printed in place of a photo that could not be taken, in
// the proportions of the photo box.
QImage standByPicture() {
  return reports::drawing(QStringLiteral(":/pictures/euro_attesa.svg"), QSize(1200, 900));
}

}  // namespace

reports::PreparedReport employeeSheetPage(const reports::FieldTexts& texts, const QImage& photo) {
  reports::ReportTemplate sheet = reports::employeeSheetTemplate();
  reports::fillEmployeeSheet(sheet, texts, photo.isNull() ? standByPicture() : photo);
  return reports::prepare(sheet);
}

// The resources holding the stand-by picture are registered by the dialog's
// illustration, which is made before anything is printed.
TfrmStampaDipendenti::TfrmStampaDipendenti(QWidget* owner, const ui::UiServices& services, reports::FieldTexts texts,
                                           QImage photo)
    : ConfirmDialog(owner, services.messages, kPrint,
                    [this, &printing = services.printing, texts = std::move(texts), photo = std::move(photo)] {
                      printing.print(this, employeeSheetPage(texts, photo));
                    }) {}

TfrmAnteprimaDipendenti::TfrmAnteprimaDipendenti(QWidget* owner, const ui::UiServices& services,
                                                 reports::FieldTexts texts, QImage photo)
    : ConfirmDialog(owner, services.messages, kPreview,
                    [this, &printing = services.printing, texts = std::move(texts), photo = std::move(photo)] {
                      printing.preview(this, employeeSheetPage(texts, photo), warnOver(kPrint.failure));
                    }) {}

}  // namespace quarvesto
