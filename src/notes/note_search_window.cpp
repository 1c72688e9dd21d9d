#include "notes/note_search_window.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <vector>

#include "app/base/access_failure.hpp"
#include "app/base/fields/controls.hpp"
#include "app/base/fields/enter_order.hpp"
#include "app/base/fields/focus_frames.hpp"
#include "app/base/qt_text.hpp"
#include "app/base/widgets/line_list_page.hpp"
#include "app/base/widgets/picture.hpp"
#include "app/base/widgets/window_look.hpp"
#include "core/archive_file.hpp"
#include "core/io_error.hpp"
#include "core/list_line.hpp"
#include "core/search.hpp"
#include "core/search_criteria.hpp"
#include "notes/note_messages.hpp"

namespace quarvesto {

namespace {

const QString kNotes = QStringLiteral("notespese");

// One criterion box: the record field it searches is core's kNoteCriteria at
// the same place. The first eight stand two to a row; the last two span both
// columns.
struct CriterionBox {
  const char* field;
  const char* frame;
  const char* label;
};

constexpr CriterionBox kBoxes[] = {
    {"txtNumNota", "effCampo01", "Nota Spese n."},
    {"txtData", "effCampo02", "Data emissione (gg/mm/aaaa):"},
    {"txtDataPar", "effCampo03", "Data partenza (gg/mm/aaaa):"},
    {"txtDataRie", "effCampo04", "Data rientro (gg/mm/aaaa):"},
    {"txtDipendente", "effCampo05", "Dipendente:"},
    {"txtTelCel", "effCampo06", "Tel. cellulare:"},
    {"txtScopo", "effCampo07", "Scopo del viaggio:"},
    {"txtDestinazione", "effCampo08", "Destinazione:"},
    {"txtItinerario", "effCampo09", "Itinerario:"},
    {"txtAnnotazioni", "effCampo10", "Annotazioni:"},
};
static_assert(std::size(kBoxes) == kNoteCriteria.size());
constexpr std::size_t kPairedBoxes = 8;

constexpr const char* kExplanation =
    "Digitare una o più parole consecutive contenute nelle Note Spese da cercare nei campi desiderati, "
    "lasciando vuoti gli altri, e premere \"Cerca\". È possibile combinare più campi per restringere la "
    "ricerca.";

const ui::LineListLook kResults{
    .title = QStringLiteral("Riepilogo Note Spese"),
    .instruction = QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"),
    .findHelpName = "icoIstruzioni",
    .countLine = true,
};

constexpr QSize kSize{1000, 660};

QPushButton* button(const char* name, const char* text) {
  auto* result = new QPushButton(QString::fromUtf8(text));
  result->setObjectName(QString::fromLatin1(name));
  result->setAutoDefault(false);
  result->setMinimumSize(120, 34);
  return result;
}

QLabel* label(const QString& text, const char* style) {
  auto* result = new QLabel(text);
  result->setStyleSheet(QString::fromLatin1(style));
  return result;
}

}  // namespace

TfrmTrovaNote::TfrmTrovaNote(QWidget* owner, const ui::UiServices& services, std::filesystem::path archive)
    : QDialog(owner, ui::kTitleOnlyDialog),
      services_(services),
      archive_(std::move(archive)),
      tag_(this),
      pages_(new QStackedLayout),
      panContainer_(new ui::LineListPage(services, kResults)),
      lblAttendere_(
          label(QStringLiteral("Ricerca schede in corso. Attendere..."), "color: darkcyan; font-weight: bold;")),
      lblConta_(new QLabel(QStringLiteral("0"))) {
  setObjectName("TfrmTrovaNote");
  setWindowTitle(QStringLiteral(" Trova Note Spese in archivio"));
  ui::paintGradientBackground(this);
  panAvvio_ = buildCriteriaPage();
  pages_->addWidget(panAvvio_);
  pages_->addWidget(panContainer_);
  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(16, 16, 16, 16);
  frame->addLayout(pages_);
  setFixedSize(kSize);

  std::vector<ui::FramedField> framed;
  std::vector<ui::EnterStep> ring;
  for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
    framed.push_back({kBoxes[i].field, kBoxes[i].frame});
    ring.push_back({kBoxes[i].field, kBoxes[(i + 1) % std::size(kBoxes)].field});
  }
  new ui::FocusFrames(this, framed);
  new ui::EnterOrder(this, ring);
  connect(panContainer_, &ui::LineListPage::chosen, this, &TfrmTrovaNote::lineChosen);
  connect(panContainer_, &ui::LineListPage::closeRequested, this, &QDialog::reject);
  ui::control(this, "txtNumNota")->setFocus();
}

QWidget* TfrmTrovaNote::buildCriteriaPage() {
  auto* page = new QWidget;
  page->setObjectName("panAvvio");

  auto* imgSpiega = label(QString::fromUtf8(kExplanation), "color: #1B3350; font-size: 11pt;");
  imgSpiega->setObjectName("imgSpiega");
  imgSpiega->setWordWrap(true);
  auto* top = new QHBoxLayout;
  top->setSpacing(16);
  top->addWidget(new ui::Picture("icoTrova01", QStringLiteral(":/pictures/trova.svg"), QSize(64, 64)));
  top->addWidget(imgSpiega, 1);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(28);
  grid->setVerticalSpacing(4);
  for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromLatin1(kBoxes[i].field));
    field->setMinimumHeight(28);
    auto* caption = label(QString::fromUtf8(kBoxes[i].label), "font-weight: bold; color: #10253A;");
    const bool paired = i < kPairedBoxes;
    const int row = 2 * static_cast<int>(paired ? i / 2 : kPairedBoxes / 2 + (i - kPairedBoxes));
    const int column = paired ? static_cast<int>(i % 2) : 0;
    const int span = paired ? 1 : 2;
    grid->addWidget(caption, row, column, 1, span);
    grid->addWidget(field, row + 1, column, 1, span);
  }

  lblAttendere_->setObjectName("lblAttendere");
  lblAttendere_->hide();
  lblConta_->setObjectName("lblConta");
  lblConta_->hide();
  auto* btnCerca = button("btnCerca", "Cerca");
  auto* btnAnnulla = button("btnAnnulla", "Chiudi");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lblAttendere_);
  buttons->addWidget(lblConta_);
  buttons->addStretch();
  buttons->addWidget(btnCerca);
  buttons->addWidget(btnAnnulla);

  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(18);
  layout->addLayout(top);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(buttons);

  // The search reads the whole archive before the window paints again: the
  // busy text goes up as the button goes down.
  connect(btnCerca, &QPushButton::pressed, this, [this] {
    lblAttendere_->show();
    lblAttendere_->repaint();
  });
  connect(btnCerca, &QPushButton::clicked, this, &TfrmTrovaNote::btnCercaClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
  return page;
}

void TfrmTrovaNote::writeTag(const QString& word) {
  tag_.write(word);
}

void TfrmTrovaNote::btnCercaClick() {
  Criteria criteria;
  for (std::size_t i = 0; i < std::size(kBoxes); ++i)
    criteria.emplace_back(std::string(kNoteCriteria[i]),
                          ui::toUtf8(ui::control<QLineEdit>(this, kBoxes[i].field)->text()));
  const NoteMatcher matcher(criteria);
  lblConta_->setText(QString::number(matcher.inForce()));

  ui::ListLines found;
  try {
    NoteArchive(archive_).forEachWhere(matcher, noteListLineFields(), [&](std::size_t n, const TSchedaNota& note) {
      found.add(noteListLine(note), n);
    });
  } catch (const IoError& failure) {
    ui::showAccessFailure(services_.messages, this, ui::MessageKind::Plain, QString::fromUtf8(note_messages::kAccess),
                          failure);
    return;
  }
  panContainer_->showLines(std::move(found));
  panContainer_->countLine()->setText(
      QStringLiteral("Il presente elenco contiene %1 schede.").arg(panContainer_->lineCount()));
  pages_->setCurrentWidget(panContainer_);
  panContainer_->findField()->setFocus();
}

// A chosen line closes the window; its record is taken only for the note window.
void TfrmTrovaNote::lineChosen(std::optional<std::size_t> position) {
  if (position && tag_.word() == kNotes) chosen_ = position;
  accept();
}

}  // namespace quarvesto
