/*
 * Shows a list of text lines and lets the user search it, print it or choose a line from it.
 * showLines() fills the model, whose rows keep the record position beside each text; finding and
 * printing work on the texts, while choosing translates the selected row into its position and
 * emits it. The page closes nothing itself: its owner acts on the chosen and closeRequested
 * signals. Mouse and keyboard choices are caught in an event filter, which shares one handler for
 * both, and the list's selection is the state that finding and choosing have in common.
 */
#include "ui/widgets/line_list_page.hpp"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/find_in_list.hpp"
#include "reports/report_template.hpp"
#include "ui/access_failure.hpp"
#include "ui/fields/enter_order.hpp"
#include "ui/print_summary.hpp"
#include "ui/qt_text.hpp"
#include "ui/services/printing_service.hpp"
#include "ui/widgets/picture.hpp"

namespace quarvesto::ui {

namespace {

constexpr const char* kEmptyList = "Ricerca non applicabile: la lista non contiene nessuna voce.";
constexpr const char* kPrintFailed = "Attenzione: la stampa non è andata a buon fine.";
constexpr const char* kFindHelp =
    "Per trovare una voce nell'elenco digitare una o più parole consecutive della voce cercata e premere "
    "\"Trova\". Premere di nuovo \"Trova\" per passare alla voce successiva che contiene le stesse parole.";
constexpr EnterStep kEnterOrder[] = {{"txtTrova", "btnTrova"}};

QLabel* label(const char* name, const QString& text, const char* style) {
  auto* result = new QLabel(text);
  result->setObjectName(QString::fromLatin1(name));
  result->setStyleSheet(QString::fromLatin1(style));
  return result;
}

QPushButton* button(const char* name, const char* text) {
  auto* result = new QPushButton(QString::fromUtf8(text));
  result->setObjectName(QString::fromLatin1(name));
  // Keeps Enter from pressing these buttons by default when the page sits in a dialog.
  result->setAutoDefault(false);
  result->setMinimumSize(110, 32);
  return result;
}

// Every line as wide as the widest, 1600 units at least: the list scrolls
// sideways to the end of its longest line, and no line is cut. The height is
// the style's for one line, which all lines share.
class WideLineDelegate : public QStyledItemDelegate {
 public:
  // The model is borrowed, not owned; it has to live as long as the delegate is asked for sizes.
  WideLineDelegate(const LineListModel* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    constexpr int kLeastWidth = 1600;
    constexpr int kMargins = 12;
    // The advance of one character is a fraction of a pixel, which adds up over a line.
    const QFontMetricsF metrics(index.data(Qt::FontRole).value<QFont>());
    // One advance times the character count holds because the model's font is fixed-pitch. At 9.6
    // pixels, 200 characters give 1920, plus 12 makes 1932; 100 characters give 972, so the least
    // width of 1600 applies. Rounding the advance down to 9 first would lose 120 pixels on the
    // longer line.
    const qreal widest = static_cast<qreal>(model_->widestLine()) * metrics.horizontalAdvance(QLatin1Char('M'));
    return {std::max(kLeastWidth, static_cast<int>(std::ceil(widest)) + kMargins),
            QStyledItemDelegate::sizeHint(option, index).height()};
  }

 private:
  const LineListModel* model_;
};

bool isPlainEnter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  // Return is the main key and Enter the keypad's. Held modifiers are not looked at.
  return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

LineListPage::LineListPage(const UiServices& services, const LineListLook& look, QWidget* parent)
    : QWidget(parent),
      services_(services),
      title_(look.title),
      model_(new LineListModel(this)),
      lstRecords_(new QListView),
      lblTrovate_(label("lblTrovate", QStringLiteral("Il presente riepilogo contiene 0 schede"),
                        "color: darkcyan; font-weight: bold;")),
      txtTrova_(new QLineEdit) {
  setObjectName("panContainer");

  auto* imgLogo = label("imgLogo", look.title,
                        "background: #2F4F6F; color: white; font-size: 15pt; font-weight: bold; padding: 6px;");
  imgLogo->setAlignment(Qt::AlignCenter);

  lstRecords_->setObjectName("lstRecords");
  lstRecords_->setAccessibleName(look.title);
  lstRecords_->setModel(model_);
  // Lets the view measure one item and reuse its size, which keeps long lists quick. It is valid
  // only while the delegate gives all rows the same size.
  lstRecords_->setUniformItemSizes(true);
  // The view does not take ownership of a delegate, so the list is made its parent to have it
  // deleted.
  lstRecords_->setItemDelegate(new WideLineDelegate(model_, lstRecords_));
  lstRecords_->setTextElideMode(Qt::ElideNone);
  lstRecords_->setSelectionMode(QAbstractItemView::SingleSelection);
  lstRecords_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lstRecords_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lstRecords_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lstRecords_->setStyleSheet(QStringLiteral("QListView { background: white; }"));
  // Two filters are needed: key and focus events arrive at the list itself, mouse events at its
  // viewport.
  lstRecords_->installEventFilter(this);
  lstRecords_->viewport()->installEventFilter(this);

  auto* lblRigo03 = label("lblRigo03", look.instruction, "color: crimson; font-weight: bold;");
  lblRigo03->setAlignment(Qt::AlignCenter);
  lblTrovate_->setAlignment(Qt::AlignCenter);
  lblTrovate_->setVisible(look.countLine);

  auto* findHelp = label(look.findHelpName, QString::fromUtf8(kFindHelp), "color: #1B3350;");
  findHelp->setWordWrap(true);
  auto* instructions = new QHBoxLayout;
  instructions->addWidget(new Picture("icoMano", QStringLiteral(":/pictures/mano.svg"), QSize(40, 40)), 0,
                          Qt::AlignTop);
  instructions->addWidget(findHelp, 1);

  txtTrova_->setObjectName("txtTrova");
  txtTrova_->setAccessibleName(QStringLiteral("Testo da trovare nell'elenco"));
  txtTrova_->setMinimumWidth(360);
  auto* btnTrova = button("btnTrova", "Trova");
  auto* btnStampa = button("btnStampa", "Stampa");
  auto* btnChiudi = button("btnChiudi", "Chiudi");
  auto* findRow = new QHBoxLayout;
  findRow->addWidget(new Picture("imgLente", QStringLiteral(":/pictures/trova.svg"), QSize(32, 32)));
  findRow->addWidget(txtTrova_, 1);
  findRow->addWidget(btnTrova);
  findRow->addStretch();
  findRow->addWidget(btnStampa);
  findRow->addWidget(btnChiudi);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(imgLogo);
  layout->addWidget(lstRecords_, 1);
  layout->addWidget(lblRigo03);
  layout->addWidget(lblTrovate_);
  layout->addLayout(instructions);
  layout->addLayout(findRow);

  new EnterOrder(this, kEnterOrder);
  // Lets eventFilter() swallow double-clicks on the buttons; without this they would press a
  // button on a page that has just appeared.
  for (QPushButton* pageButton : {btnTrova, btnStampa, btnChiudi}) pageButton->installEventFilter(this);
  connect(btnTrova, &QPushButton::clicked, this, &LineListPage::btnTrovaClick);
  connect(btnStampa, &QPushButton::clicked, this, &LineListPage::btnStampaClick);
  connect(btnChiudi, &QPushButton::clicked, this, &LineListPage::closeRequested);
}

void LineListPage::showLines(ListLines lines) {
  // The model reset also drops the selection and the current line, so the previous list's row
  // numbers cannot carry over.
  model_->assign(std::move(lines));
  // The remembered search belongs to the old lines; clearing it makes the next find start afresh.
  previousFind_.clear();
  txtTrova_->clear();
}

int LineListPage::lineCount() const {
  return model_->rowCount();
}

std::optional<int> LineListPage::selectedRow() const {
  // The current line is not enough here, as a line can be current without being selected. Single
  // selection means front() is the one row.
  const QModelIndexList selected = lstRecords_->selectionModel()->selectedRows();
  if (selected.isEmpty()) return std::nullopt;
  return selected.front().row();
}

void LineListPage::btnTrovaClick() {
  // Returning here also guarantees that row 0, the fallback below, exists.
  if (lineCount() == 0) {
    services_.messages.plain(window(), QString::fromUtf8(kEmptyList));
    return;
  }
  const std::optional<int> row = selectedRow();
  // The search gets the selected row and the text remembered from the last press along with the
  // new text, which is what lets a repeated press move on from the present line.
  const FindResult found = findInList(model_->lines(), row ? std::optional<std::size_t>(*row) : std::nullopt,
                                      previousFind_, toUtf8(txtTrova_->text()));
  previousFind_ = found.remembered;
  // With no row in the result, the first line becomes current.
  const QModelIndex line = model_->index(static_cast<int>(found.selected.value_or(0)));
  // In single-selection mode this selects the line too, so the next find starts from it and Enter
  // can choose it.
  lstRecords_->setCurrentIndex(line);
  lstRecords_->scrollTo(line);
}

void LineListPage::btnStampaClick() {
  QStringList lines;
  lines.reserve(lineCount());
  // The texts go out as the model holds them, not in the one-line form that data() makes for
  // display. An empty list is not stopped here and reaches printSummary() with no lines.
  for (const std::string& line : model_->lines()) lines.append(fromUtf8(line));
  // The two exception types get the same log entry and warning, and the page stays open with its
  // list unchanged.
  try {
    printSummary(window(), services_, title_, lines);
  } catch (const PrintError& failure) {
    logFailure(this, failure);
    services_.messages.warning(window(), QString::fromUtf8(kPrintFailed));
  } catch (const reports::ReportError& failure) {
    logFailure(this, failure);
    services_.messages.warning(window(), QString::fromUtf8(kPrintFailed));
  }
}

void LineListPage::lstRecordsDblClick() {
  const std::optional<int> row = selectedRow();
  // Rows count lines shown, positions count records: in a filtered list, row 3 may stand for
  // record 57. With nothing selected the signal still goes out, empty, and the receiver decides
  // what that means.
  emit chosen(row ? std::optional<std::size_t>(model_->positionAt(*row)) : std::nullopt);
}

// A double-click anywhere in the list chooses the selected line; Enter does
// the same when a line is selected. The page's buttons take no double click: its second click belongs to the
// button that showed the page ("Cerca" stands where "Stampa" now is).
bool LineListPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && qobject_cast<QPushButton*>(watched)) return true;
  if (watched == lstRecords_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    // The first press of the double-click has already reached the view and set the selection, so
    // the handler can read it.
    lstRecordsDblClick();
    return true;
  }
  // Reached with Tab, the list selects the line it stands on, so that Enter
  // opens it as it opens a line chosen with the arrows.
  if (watched == lstRecords_ && event->type() == QEvent::FocusIn && !selectedRow() && lineCount() > 0) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Focus gained by a mouse click or by code leaves the selection alone.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
      const QModelIndex current = lstRecords_->currentIndex();
      // After showLines() there may be no current line, and then the first is taken. The event is
      // not consumed, so the list still handles its own focus change.
      lstRecords_->setCurrentIndex(current.isValid() ? current : model_->index(0));
    }
  }
  // Without a selection Enter is passed on to the view. When it is handled, returning true keeps
  // the key from the list and, beyond it, the dialog.
  if (watched == lstRecords_ && isPlainEnter(event) && selectedRow()) {
    lstRecordsDblClick();
    return true;
  }
  return false;
}

}  // namespace quarvesto::ui
