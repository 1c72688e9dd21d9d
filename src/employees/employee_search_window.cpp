/*
 * Gives the general criteria search window its employee boxes, texts and archive. choose() creates
 * the window, writes the caller tag before exec() and returns the record chosen, or none. The
 * criteria typed into the boxes reach search(), which runs them over the employee archive.
 */
#include "employees/employee_search_window.hpp"

#include "core/archive_file.hpp"
#include "core/list_titles.hpp"
#include "core/search_criteria.hpp"
#include "employees/employee_messages.hpp"
#include "ui/caller_words.hpp"

namespace quarvesto {

namespace {

// The boxes stand two to a row, in this order; their frames keep the
// numbers the window has always had.
constexpr ui::CriterionBox kBoxes[] = {
    {"txtDipendente", "effCampo01", "Cognome e nome:"}, {"txtDataNasc", "effCampo02", "Data di nascita (gg/mm/aaaa):"},
    {"txtCittadinanza", "effCampo09", "Cittadinanza:"}, {"txtLuogoNasc", "effCampo10", "Luogo di nascita:"},
    {"txtCodFisc", "effCampo05", "Codice fiscale:"},    {"txtDisponibilita", "effCampo06", "Disponibilità:"},
    {"txtQualifica", "effCampo07", "Qualifica:"},       {"txtReparto", "effCampo08", "Reparto:"},
    {"txtMansioni", "effCampo03", "Mansioni:"},         {"txtNote", "effCampo04", "Note:"},
};
// The criteria reach search() as plain texts without names, so only the position ties a box to the
// field it searches. Two boxes swapped in one table alone would search the wrong fields, hence the
// check while compiling.
static_assert(ui::boxesMatchCriteria(kBoxes, kEmployeeCriteria),
              "the box txtX stands where kEmployeeCriteria lists X: put a new criterion at the same place in both");

// The look refers to kBoxes and, like it, lasts as long as the program, so windows can share it.
const ui::SearchLook kLook{
    .name = "TfrmTrovaDipendenti",
    .caption = QStringLiteral(" Trova schede dipendenti in archivio"),
    .explanation = QStringLiteral(
        "Digitare una o più parole consecutive contenute nelle schede dei dipendenti da cercare nei campi "
        "desiderati, lasciando vuoti gli altri, e premere \"Cerca\". È possibile combinare più campi per "
        "restringere la ricerca."),
    .pictureName = "imgTrova01",
    .boxes = kBoxes,
    .results =
        {
            .title = QString::fromUtf8(kEmployeeListTitle),
            .instruction = QStringLiteral("Fare doppio clic sulla voce in elenco per richiamare la scheda"),
            .findHelpName = "icoIstruzioni01",
            .countLine = true,
        },
    .countFormat = QStringLiteral("Il presente riepilogo contiene %1 schede"),
    .takingTags = {ui::caller_words::kEmployeeWindow, ui::caller_words::kNoteWindow},
};

}  // namespace

// The base window is built before archive_ is set, so nothing may search until this constructor
// has finished.
TfrmTrovaDipendenti::TfrmTrovaDipendenti(QWidget* owner, const ui::UiServices& services,
                                         std::filesystem::path employeeArchive)
    : CriteriaSearchWindow(owner, services, kLook), archive_(std::move(employeeArchive)) {}

ui::ListLines TfrmTrovaDipendenti::search(const std::vector<std::string>& criteria, std::size_t& inForce) const {
  // The archive object is made anew from the path for each search and dropped afterwards.
  return searchArchive(EmployeeArchive(archive_), kEmployeeCriteria, criteria, inForce);
}

std::optional<std::size_t> TfrmTrovaDipendenti::choose(QWidget* owner, const ui::UiServices& services,
                                                       std::filesystem::path employeeArchive, const QString& tag) {
  TfrmTrovaDipendenti dialog(owner, services, std::move(employeeArchive));
  dialog.writeTag(tag);
  dialog.exec();
  // The choice is read while the dialog still exists; it is destroyed on return.
  return dialog.chosenRecord();
}

QString TfrmTrovaDipendenti::accessMessage() const {
  return QString::fromUtf8(employee_messages::kAccess);
}

}  // namespace quarvesto
