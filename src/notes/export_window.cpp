/*
 * Shows the note archive in an editable grid and writes what the grid holds to an Excel file, in
 * the old or the modern format. When the window is shown, fillGrid() reads the archive into the
 * model; from then on both export buttons work on the model alone. They share exportGrid(), which
 * commits pending typing, asks, writes through the function it is given and offers to open the
 * file. Buttons are described in tables and found again by object name, so a name has to match
 * wherever it is used.
 */
#include "notes/export_window.hpp"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <span>

#include "core/archive_file.hpp"
#include "core/io_error.hpp"
#include "core/library_error.hpp"
#include "core/xlsx_export.hpp"
#include "notes/export_grid_model.hpp"
#include "notes/note_messages.hpp"
#include "ui/access_failure.hpp"
#include "ui/button_shortcuts.hpp"
#include "ui/fields/controls.hpp"
#include "ui/fields/status_hints.hpp"
#include "ui/help/help.hpp"
#include "ui/open_url.hpp"
#include "ui/qt_text.hpp"
#include "ui/widgets/picture.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto {

namespace {

constexpr QSize kWindowSize{1000, 640};
constexpr QRgb kBackground = 0xFFEEEDED;
constexpr QRgb kSlateBlue = 0xFF6A5ACD;
constexpr int kRowHeight = 21;
constexpr int kMargin = 12;

// Each line break of the questions is a carriage return and a line feed, of
// the failures a line feed and a carriage return.
constexpr const char* kAskExport =
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?";
// Asked only after the writer has returned without an exception.
constexpr const char* kAskOpen =
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?";
// Shown for an IoError from the writer; a LibraryError gets the next text instead.
constexpr const char* kExportFailed =
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia già aperto.";
constexpr const char* kLibraryMissing =
    "Attenzione: il sistema non permette di esportare i dati in formato Excel moderno (.xlsx).\n\r\n\r"
    "Manca una libreria del programma (libxlsxwriter): accertarsi che sia installata.";
// Ends with a line break because the sentence with the row count is appended to it.
constexpr const char* kTooManyRows = "Attenzione: un foglio di Excel non può contenere tutte le schede.\n\r\n\r";

// One clickable picture of the toolbar. `hint` is the text for the status line and doubles as the
// tooltip when `tooltip` is null, as it is for "cmdEsporta"; `picture` is a file name below
// ":/pictures/".
struct ImageButton {
  const char* name;
  const char* picture;
  int size;
  const char* hint;
  const char* spoken;             // what a screen reader says for it
  const char* tooltip = nullptr;  // the hint when there is none of its own
};

// The export buttons, after the hand that points at them, then help and exit.
constexpr ImageButton kExportButtons[] = {
    {"cmdEsporta", "foglio_xls.svg", 52, "Esporta l'archivio in formato Microsoft Excel.", "Esporta in Excel (.xls)"},
    {"cmdEsportaXlsx", "foglio_xlsx.svg", 52, "Esporta l'archivio in formato Excel moderno (.xlsx).",
     "Esporta in Excel moderno (.xlsx)", "Esporta in formato Excel moderno (.xlsx)"},
};
constexpr ImageButton kExitButtons[] = {
    {"cmdGuida", "guida.svg", 44, "Visualizza la pagina della guida sensibile al contesto.", "Guida"},
    {"cmdEsci", "esci.svg", 44, "Esci da questo ambiente di lavoro.", "Esci"},
};

// Builds a framed row of pictures from a table. `first`, when given, goes to the left of the
// buttons, and the frame's layout makes it a child of the frame like the rest. The object name in
// the style selector keeps the border off the children.
QWidget* group(const char* name, std::span<const ImageButton> buttons, QWidget* first = nullptr) {
  auto* frame = new QFrame;
  frame->setObjectName(QString::fromLatin1(name));
  frame->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: white; border: 1px solid #9DBFDC; "
                                      "border-radius: 8px; }")
                           .arg(frame->objectName()));
  auto* layout = new QHBoxLayout(frame);
  layout->setContentsMargins(10, 5, 10, 5);
  layout->setSpacing(10);
  if (first) layout->addWidget(first);
  for (const ImageButton& button : buttons) {
    auto* picture = new ui::Picture(button.name, QStringLiteral(":/pictures/%1").arg(QLatin1String(button.picture)),
                                    QSize(button.size, button.size));
    picture->makeClickable(QString::fromUtf8(button.spoken));
    picture->setToolTip(QString::fromUtf8(button.tooltip ? button.tooltip : button.hint));
    layout->addWidget(picture);
  }
  return frame;
}

// Joins both tables, so a button added to either gets its status line text from here. Its click
// still has to be connected in the constructor.
std::vector<ui::ButtonHint> hints() {
  std::vector<ui::ButtonHint> all;
  for (std::span<const ImageButton> buttons :
       {std::span<const ImageButton>(kExportButtons), std::span<const ImageButton>(kExitButtons)})
    for (const ImageButton& button : buttons) all.push_back({button.name, button.hint});
  return all;
}

QTableView* recordsGrid(ExportGridModel* model) {
  auto* grid = new QTableView;
  grid->setObjectName("grdRecords");
  grid->setAccessibleName(QStringLiteral("Note spese da esportare"));
  // The button in the corner of the headers selects every cell.
  if (auto* corner = grid->findChild<QAbstractButton*>())
    corner->setAccessibleName(QStringLiteral("Seleziona tutte le celle"));
  // The model has to be set before the columns are sized: until then the header has no sections to
  // resize.
  grid->setModel(model);
  grid->setAlternatingRowColors(true);
  // Both row colours are set by hand, so the stripes do not depend on the desktop's colour theme.
  QPalette palette = grid->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, QColor(0xEE, 0xF4, 0xFA));
  grid->setPalette(palette);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setSelectionBehavior(QAbstractItemView::SelectItems);
  // A key typed on a cell starts editing it, replacing its text; F2 and a
  // double click edit it as it stands.
  grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
  grid->setWordWrap(false);
  QHeaderView* rows = grid->verticalHeader();
  // The minimum is lowered first, as a style's own minimum may be larger than 21 pixels. With the
  // fixed mode below, the user cannot drag the rows to another height.
  rows->setMinimumSectionSize(kRowHeight);
  rows->setDefaultSectionSize(kRowHeight);
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->hide();
  QHeaderView* columns = grid->horizontalHeader();
  columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  columns->setHighlightSections(false);
  // columnCount() is the length of kExportColumns, so the index stays within the table.
  for (int column = 0; column < model->columnCount(); ++column)
    columns->resizeSection(column, kExportColumns[column].width);
  return grid;
}

}  // namespace

// The grid is built from rows_, so rows_ must be declared before grdRecords_ in the class: members
// are initialised in the order of declaration, not in the order listed here. The dialog is the
// model's parent and deletes it.
TfrmExpNote::TfrmExpNote(QWidget* parent, const ProgramFolder& folder, const ui::UiServices& services,
                         std::filesystem::path archive)
    : QDialog(parent, ui::kTitleOnlyDialog),
      folder_(folder),
      services_(services),
      archive_(std::move(archive)),
      rows_(new ExportGridModel(this)),
      grdRecords_(recordsGrid(rows_)),
      panInfo_(new QLabel(QStringLiteral("Esportazione archivio in Microsoft Excel."))) {
  setObjectName("TfrmExpNote");
  setWindowTitle(QStringLiteral(" Esporta archivio Note Spese in Microsoft Excel"));
  setModal(true);
  QPalette background = palette();
  background.setColor(QPalette::Window, QColor::fromRgba(kBackground));
  setPalette(background);
  setAutoFillBackground(true);

  auto* icoHand = new ui::Picture("icoHand", QStringLiteral(":/pictures/mano.svg"), QSize(44, 44));
  auto* top = new QHBoxLayout;
  top->setSpacing(kMargin);
  top->addWidget(new ui::Picture("imgLogo", QStringLiteral(":/pictures/titolo_esporta.svg"), QSize(560, 64)));
  top->addStretch();
  top->addWidget(group("shpEsporta", kExportButtons, icoHand));
  top->addWidget(group("shpEsci", kExitButtons));

  auto* band = new QFrame;
  band->setObjectName("pnlStato");
  band->setFixedHeight(30);
  band->setStyleSheet(QStringLiteral("QFrame#pnlStato { background-color: %1; }").arg(QColor(kSlateBlue).name()));
  panInfo_->setObjectName("panInfo");
  QFont statusFont(QStringLiteral("Tahoma"), 12);
  // Where Tahoma is not installed, the hint asks for another sans serif font.
  statusFont.setStyleHint(QFont::SansSerif);
  panInfo_->setFont(statusFont);
  panInfo_->setStyleSheet(QStringLiteral("color: white;"));
  auto* bandLayout = new QHBoxLayout(band);
  bandLayout->setContentsMargins(14, 0, 14, 0);
  bandLayout->addWidget(panInfo_);

  auto* content = new QVBoxLayout;
  content->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  content->setSpacing(kMargin);
  content->addLayout(top);
  // The stretch of 1 gives the grid the height that the toolbar leaves over.
  content->addWidget(grdRecords_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addLayout(content);
  layout->addWidget(band);
  ui::fixSizeWithinScreen(this, kWindowSize);
  ui::centreOnScreen(this);

  const std::vector<ui::ButtonHint> buttonHints = hints();
  new ui::StatusHints(this, panInfo_, buttonHints);
  using Click = void (TfrmExpNote::*)();
  // The buttons are looked up by name among the window's children. They become children when their
  // layouts are attached to the window's own layout, so this part has to follow the building of
  // the layouts.
  const std::pair<const char*, Click> kClicks[] = {
      {"cmdEsporta", &TfrmExpNote::cmdEsportaClick},
      {"cmdEsportaXlsx", &TfrmExpNote::cmdEsportaXlsxClick},
      {"cmdGuida", &TfrmExpNote::cmdGuidaClick},
  };
  for (const auto& [name, click] : kClicks)
    connect(ui::control<ui::Picture>(this, name), &ui::Picture::clicked, this, click);
  connect(ui::control<ui::Picture>(this, "cmdEsci"), &ui::Picture::clicked, this, &QDialog::reject);
  // "cmdEsci" needs no entry, since Esc already rejects a QDialog.
  const std::pair<const char*, QKeyCombination> kKeys[] = {{"cmdEsporta", Qt::CTRL | Qt::Key_E},
                                                           {"cmdEsportaXlsx", Qt::CTRL | Qt::SHIFT | Qt::Key_E},
                                                           {"cmdGuida", QKeyCombination(Qt::Key_F1)}};
  for (const auto& [name, keys] : kKeys) pressOnKeys(ui::control<ui::Picture>(this, name), this, QKeySequence(keys));
}

void TfrmExpNote::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show event comes from the window system, for instance when the window is
  // restored after being minimised. Filling the grid again then would throw away what the user has
  // typed into it.
  if (!event->spontaneous()) fillGrid();
}

// One row per record, in the order of the file. The grid keeps its ten empty
// rows for an empty archive, and the rows read before a failure.
void TfrmExpNote::fillGrid() {
  const NoteArchive archive(archive_);
  std::vector<ExportRow> read;
  std::size_t records = 0;
  try {
    // Counting creates a missing archive, as every window that opens a year does.
    records = archive.count();
    // For an empty archive the model is not touched. If the reading fails halfway, `read` keeps
    // the rows delivered so far: with 8 records and a failure after the fifth, the grid shows five
    // numbered rows and three empty ones.
    if (records > 0) {
      read.reserve(records);
      forEachExportRow(archive, [&read](const ExportRow& row) { read.push_back(row); });
    }
  } catch (const IoError& failure) {
    // Told once the window is up, over the rows that could be read.
    QTimer::singleShot(0, this, [this, failure] {
      // The lambda holds its own copy of the failure, because the caught object is gone by the
      // time the timer fires. With the dialog as the timer's context, nothing is shown if the
      // dialog has been destroyed meanwhile.
      ui::showAccessFailure(services_.messages, this, ui::MessageKind::Plain, QString::fromUtf8(note_messages::kAccess),
                            failure);
    });
  }
  // Zero also covers a count that failed, so the ten empty rows stay in that case too.
  if (records == 0) return;
  rows_->setRecords(std::move(read), records);
}

// Text still in a cell's editor goes into the grid: leaving the current cell
// commits it.
void TfrmExpNote::finishTyping() {
  // The current cell is put back afterwards, so the user's place in the grid is kept. With no
  // current cell both calls change nothing.
  const QModelIndex current = grdRecords_->currentIndex();
  grdRecords_->setCurrentIndex(QModelIndex());
  grdRecords_->setCurrentIndex(current);
}

// The common course of both exports; `write` decides the format. A refusal at the first question
// ends it before any file is touched, and either failure ends it before the offer to open the
// file.
void TfrmExpNote::exportGrid(const std::filesystem::path& file, Writer write) {
  // Done first, because the writer reads the model, and text still in an open editor is not there
  // yet.
  finishTyping();
  if (!services_.messages.question(this, QString::fromUtf8(kAskExport))) return;
  try {
    // The writer gets all rows of the grid, with the user's edits and any empty rows.
    write(file, rows_->rows());
  } catch (const IoError& failure) {
    ui::logFailure(this, failure);
    services_.messages.plain(this, QString::fromUtf8(kExportFailed));
    return;
  } catch (const LibraryError& failure) {
    // Kept apart from the file failure because the remedy differs: here a library has to be
    // installed, there the file may be open in Excel.
    ui::logFailure(this, failure);
    services_.messages.plain(this, QString::fromUtf8(kLibraryMissing));
    return;
  }
  if (!services_.messages.question(this, QString::fromUtf8(kAskOpen))) return;
  // The quotes keep a path with blanks in one piece.
  TMisc::Open(services_.shell, QStringLiteral("\"%1\"").arg(ui::fromPath(file)));
}

void TfrmExpNote::cmdEsportaClick() {
  exportGrid(folder_.exportFile(), &writeSpreadsheet);
}

// The same rows as a workbook of today's Excel, beside the export file. More
// rows than a sheet holds are told before the question.
void TfrmExpNote::cmdEsportaXlsxClick() {
  const std::size_t rows = rows_->rows().size();
  // A grid of exactly kWorksheetRows rows is refused too; the largest one that goes on to the
  // export has one row fewer.
  if (rows >= kWorksheetRows) {
    const std::string count =
        "Le schede sono " + std::to_string(rows) + ", ma " + std::string(kWorksheetRowsText) + ".";
    services_.messages.plain(this, QString::fromUtf8(kTooManyRows) + QString::fromStdString(count));
    return;
  }
  // The extension is changed on a copy of the path, so folder_ keeps its own. A file named
  // "note.xls" would give "note.xlsx" in the same folder, and neither export overwrites the
  // other's file.
  exportGrid(std::filesystem::path(folder_.exportFile()).replace_extension(".xlsx"), &writeWorkbook);
}

void TfrmExpNote::cmdGuidaClick() {
  showHelp(this, folder_, services_, HelpTopic::Export);
}

}  // namespace quarvesto
