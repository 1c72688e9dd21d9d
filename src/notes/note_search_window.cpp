/*
 * Searches the yearly note archive through a shared search window: the tables here describe its
 * boxes and texts, and the overrides supply the search itself and the message for a failed access.
 * A caller runs choose(), which builds the dialog, writes its tag, shows it and hands back the
 * chosen record. Only the archive's path is kept, and each search makes a new archive object from
 * it.
 */
#include "notes/note_search_window.hpp"

#include "core/archive_file.hpp"
#include "core/list_titles.hpp"
#include "core/search_criteria.hpp"
#include "notes/note_messages.hpp"
#include "ui/caller_words.hpp"

namespace quarvesto {

namespace {

// The order of the rows matters, because a search receives its criteria as bare texts without
// names: the third text, say, is taken as the criterion of txtDataPar.
constexpr ui::CriterionBox kBoxes[] = {
    {"txtNumNota", "effCampo01", "Nota Spese n."},
    {"txtData", "effCampo02", "Data emissione (gg/mm/aaaa):"},
    {"txtDataPar", "effCampo03", "Data partenza (gg/mm/aaaa):"},
    {"txtDataRie", "effCampo04", "Data rientro (gg/mm/aaaa):"},
    {"txtDipendente", "effCampo05", "Dipendente:"},
    {"txtTelCel", "effCampo06", "Tel. cellulare:"},
    {"txtScopo", "effCampo07", "Scopo del viaggio:"},
    {"txtDestinazione", "effCampo08", "Destinazione:"},
    {"txtItinerario", "effCampo09", "Itinerario:", true},
    {"txtAnnotazioni", "effCampo10", "Annotazioni:", true},
};
static_assert(ui::boxesMatchCriteria(kBoxes, kNoteCriteria),
              "the box txtX stands where kNoteCriteria lists X: put a new criterion at the same place in both");

const ui::SearchLook kLook{
    .name = "TfrmTrovaNote",
    .caption = QStringLiteral(" Trova Note Spese in archivio"),
    .explanation = QStringLiteral(
        "Digitare una o più parole consecutive contenute nelle Note Spese da cercare nei campi desiderati, "
        "lasciando vuoti gli altri, e premere \"Cerca\". È possibile combinare più campi per restringere la "
        "ricerca."),
    .pictureName = "icoTrova01",
    .boxes = kBoxes,
    .results =
        {
            .title = QString::fromUtf8(kNoteListTitle),
            .instruction = QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"),
            .findHelpName = "icoIstruzioni",
            .countLine = true,
        },
    .countFormat = QStringLiteral("Il presente elenco contiene %1 schede."),
    .takingTags = {ui::caller_words::kNoteWindow},
};

}  // namespace

TfrmTrovaNote::TfrmTrovaNote(QWidget* owner, const ui::UiServices& services, std::filesystem::path archive)
    : CriteriaSearchWindow(owner, services, kLook), archive_(std::move(archive)) {}

ui::ListLines TfrmTrovaNote::search(const std::vector<std::string>& criteria, std::size_t& inForce) const {
  return searchArchive(NoteArchive(archive_), kNoteCriteria, criteria, inForce);
}

// The tag has to be written before exec(), which returns only once the dialog is closed; the
// record is read then, while the dialog object still exists.
std::optional<std::size_t> TfrmTrovaNote::choose(QWidget* owner, const ui::UiServices& services,
                                                 std::filesystem::path archive, const QString& tag) {
  TfrmTrovaNote dialog(owner, services, std::move(archive));
  dialog.writeTag(tag);
  dialog.exec();
  return dialog.chosenRecord();
}

QString TfrmTrovaNote::accessMessage() const {
  return QString::fromUtf8(note_messages::kAccess);
}

}  // namespace quarvesto
