/*
 * Gathers the typed criteria, has the derived class search with them, and swaps the criteria page
 * for a list of the lines found. Both pages live in one stacked layout, and the switch goes one
 * way: after a successful search the window stays on the results until it closes. A file failure
 * leaves the criteria page up with its texts intact. The chosen record is handed over through
 * chosen_, which the caller reads after the dialog ends, while the tag written beforehand decides
 * whether it is filled at all.
 */
#include "ui/widgets/criteria_search_window.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "core/io_error.hpp"
#include "ui/access_failure.hpp"
#include "ui/fields/controls.hpp"
#include "ui/fields/enter_order.hpp"
#include "ui/fields/focus_frames.hpp"
#include "ui/qt_text.hpp"
#include "ui/widgets/picture.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto::ui {

namespace {

constexpr QSize kSize{1000, 660};

QPushButton* button(const char* name, const char* text) {
  auto* result = new QPushButton(QString::fromUtf8(text));
  result->setObjectName(QString::fromLatin1(name));
  // In a dialog, Enter would otherwise press an auto-default button; here Enter in a box has to
  // follow the ring built in the constructor.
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

CriteriaSearchWindow::CriteriaSearchWindow(QWidget* owner, const UiServices& services, const SearchLook& look)
    : QDialog(owner, kTitleOnlyDialog),
      services_(services),
      boxes_(look.boxes),
      countFormat_(look.countFormat),
      takingTags_(look.takingTags),
      tag_(this),
      pages_(new QStackedLayout),
      panContainer_(new LineListPage(services, look.results)),
      lblAttendere_(
          label(QStringLiteral("Ricerca schede in corso. Attendere..."), "color: darkcyan; font-weight: bold;")),
      lblConta_(new QLabel(QStringLiteral("0"))) {
  setObjectName(QString::fromLatin1(look.name));
  setWindowTitle(look.caption);
  paintGradientBackground(this);
  pages_->addWidget(buildCriteriaPage(look));
  pages_->addWidget(panContainer_);
  auto* frame = new QVBoxLayout(this);
  frame->setContentsMargins(16, 16, 16, 16);
  // This gives the widgets of both pages the window as ancestor. The lookups by object name
  // further down depend on it, so the pages are built and added first.
  frame->addLayout(pages_);
  fixSizeWithinScreen(this, kSize);
  centreOnScreen(this);

  std::vector<FramedField> framed;
  std::vector<EnterStep> ring;
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    framed.push_back({boxes_[i].field, boxes_[i].frame});
    // The remainder closes the ring: with three boxes, the last one (i = 2) leads to (2 + 1) % 3 =
    // 0, the first.
    ring.push_back({boxes_[i].field, boxes_[(i + 1) % boxes_.size()].field});
  }
  new FocusFrames(this, framed);
  new EnterOrder(this, ring);
  connect(panContainer_, &LineListPage::chosen, this, &CriteriaSearchWindow::lineChosen);
  connect(panContainer_, &LineListPage::closeRequested, this, &QDialog::reject);
  // The look must bring at least one box, since front() has no meaning on an empty span. boxes_ is
  // only a view, so the caller's table has to outlive the window.
  control(this, boxes_.front().field)->setFocus();
}

QWidget* CriteriaSearchWindow::buildCriteriaPage(const SearchLook& look) {
  auto* page = new QWidget;
  page->setObjectName("panAvvio");

  auto* imgSpiega = label(look.explanation, "color: #1B3350; font-size: 11pt;");
  imgSpiega->setObjectName("imgSpiega");
  imgSpiega->setWordWrap(true);
  auto* top = new QHBoxLayout;
  top->setSpacing(16);
  top->addWidget(new Picture(look.pictureName, QStringLiteral(":/pictures/trova.svg"), QSize(64, 64)));
  top->addWidget(imgSpiega, 1);

  auto* grid = new QGridLayout;
  grid->setContentsMargins(kFocusFrameMargin, 0, kFocusFrameMargin, 0);
  grid->setHorizontalSpacing(28);
  grid->setVerticalSpacing(4);
  // Each logical row takes two grid rows, caption above field. For a narrow, a wide and a narrow
  // box: the first goes to row 0, column 0; the wide one finds column 1, moves to row 1 (grid rows
  // 2 and 3) and fills it; the third starts row 2.
  int row = 0;
  int column = 0;
  for (const CriterionBox& box : boxes_) {
    if (box.wide && column != 0) ++row, column = 0;
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromLatin1(box.field));
    field->setAccessibleName(QString::fromUtf8(box.label).remove(u':').trimmed());
    field->setMinimumHeight(28);
    const int span = box.wide ? 2 : 1;
    grid->addWidget(label(QString::fromUtf8(box.label), "font-weight: bold; color: #10253A;"), 2 * row, column, 1,
                    span);
    grid->addWidget(field, 2 * row + 1, column, 1, span);
    column += span;
    if (column == 2) ++row, column = 0;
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
    // repaint() draws immediately; update() would queue a paint that waits until the search has
    // returned.
    lblAttendere_->repaint();
  });
  connect(btnCerca, &QPushButton::clicked, this, &CriteriaSearchWindow::btnCercaClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
  return page;
}

void CriteriaSearchWindow::writeTag(const QString& word) {
  tag_.write(word);
}

void CriteriaSearchWindow::btnCercaClick() {
  std::vector<std::string> criteria;
  // The order of boxes_ is what ties each text to its record field in the search, so nothing is
  // skipped, not even an empty box.
  for (const CriterionBox& box : boxes_) criteria.push_back(toUtf8(control<QLineEdit>(this, box.field)->text()));
  std::size_t inForce = 0;
  ListLines found;
  try {
    found = search(criteria, inForce);
  } catch (const IoError& failure) {
    // The hidden label holds the number of criteria in force, not of lines found. On failure it is
    // whatever search() had set before throwing, or 0.
    lblConta_->setText(QString::number(inForce));
    showAccessFailure(services_.messages, this, MessageKind::Plain, accessMessage(), failure);
    return;
  }
  lblConta_->setText(QString::number(inForce));
  panContainer_->showLines(std::move(found));
  // lineCount() reads the model, so the lines must be in place before the count is written.
  panContainer_->countLine()->setText(countFormat_.arg(panContainer_->lineCount()));
  pages_->setCurrentWidget(panContainer_);
  panContainer_->findField()->setFocus();
}

void CriteriaSearchWindow::lineChosen(std::optional<std::size_t> position) {
  // Without a selected line, or with a tag outside the list, chosen_ stays empty, yet the window
  // is still accepted. Callers must therefore look at chosenRecord() and not at the dialog's
  // result alone.
  if (position && takingTags_.contains(tag_.word())) chosen_ = position;
  accept();
}

}  // namespace quarvesto::ui
