/*
 * Shows a window with three like boxes, each holding a file name and a description, and hands the
 * edited values back to its caller. edit() creates the window, writes the caller tag and fills the
 * boxes before exec(), then returns result_, which only btnApplicaClick sets. slotBox stores the
 * controls of each box in slots_, which the filling, the handlers and the final collection share.
 * A file picked by browsing is copied at once, so leaving with "Annulla" drops the new names but
 * not the copies already made.
 */
#include "employees/attachments_dialog.hpp"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/attachments.hpp"
#include "core/io_error.hpp"
#include "ui/access_failure.hpp"
#include "ui/caller_words.hpp"
#include "ui/open_url.hpp"
#include "ui/qt_text.hpp"
#include "ui/widgets/picture.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto {

namespace {

constexpr QSize kClientSize{634, 534};
constexpr int kMargin = 12;
// Text fields share this height with the buttons, so the name field and the buttons beside it line
// up.
constexpr int kButtonHeight = 30;

const QString kChooserTitle = QStringLiteral("Selezionare il file da allegare:");
const QString kChooserFilter = QStringLiteral("Tutti i file (*.*)");
// The line breaks of the question are a carriage return and a line feed each.
const QString kAskOverwrite = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?");
const QString kCopyFailed =
    QStringLiteral("Attenzione: non è stato possibile copiare il file nella cartella dei documenti allegati.");
// %1 is the name the file was attached under.
const QString kRenamed = QStringLiteral(
    "Il file è stato allegato con il nome:\r\n\r\n%1\r\n\r\n"
    "Il nome originale contiene caratteri che l'archivio non può conservare o è troppo lungo.");
const QString kNameOutside = QStringLiteral(
    "Attenzione: il nome del file allegato non è valido.\r\n\r\n"
    "Il file deve trovarsi nella cartella dei documenti allegati.");

// "txtFile" and 0 give "txtFile01".
QString slotName(const char* prefix, int index) {
  // The number is at least two digits wide and padded with zeros: index 2 gives "03", index 9
  // would give "10".
  return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(index + 1, 2, 10, QLatin1Char('0'));
}

// The button is made without a parent. The widget its layout ends up on becomes its parent, and
// deletes it.
QPushButton* button(const QString& name, const QString& text, int width) {
  auto* result = new QPushButton(text);
  result->setObjectName(name);
  result->setFixedSize(width, kButtonHeight);
  // Enter in a description must not browse, open or close.
  result->setAutoDefault(false);
  return result;
}

QLabel* caption(const QString& text) {
  auto* label = new QLabel(text);
  label->setStyleSheet(QStringLiteral("color: #1B3350; font-weight: bold;"));
  return label;
}

QLineEdit* textField(const QString& name, int pointSize) {
  auto* field = new QLineEdit;
  field->setObjectName(name);
  QFont font = field->font();
  font.setPointSize(pointSize);
  font.setBold(true);
  field->setFont(font);
  field->setFixedHeight(kButtonHeight);
  return field;
}

}  // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner, const ProgramFolder& folder, const ui::UiServices& services)
    : QDialog(owner, ui::kTitleOnlyDialog), folder_(folder), services_(services), tag_(this) {
  setObjectName("TfrmAllegaCartella");
  setWindowTitle(QStringLiteral(" Allega file"));
  ui::paintGradientBackground(this);

  auto* shpSfondo = new QFrame;
  shpSfondo->setObjectName("shpSfondo");
  shpSfondo->setStyleSheet(
      QStringLiteral("#shpSfondo { background: white; border: 1px solid #2C5477; border-radius: 6px; }"));
  auto* heading = new QHBoxLayout(shpSfondo);
  heading->setContentsMargins(6, 6, 6, 6);
  heading->addWidget(new ui::Picture("imgLogo", QStringLiteral(":/pictures/titolo_allegati.svg"), QSize(580, 64)), 0,
                     Qt::AlignCenter);

  auto* btnApplica = button(QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), 150);
  auto* btnAnnulla = button(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), 110);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnApplica);
  buttons->addWidget(btnAnnulla);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->setSpacing(10);
  layout->addWidget(shpSfondo);
  // slotBox fills slots_[index] as well as returning the box. Until this loop has run, the
  // pointers in slots_ are null, so nothing before it may use them.
  for (int index = 0; index < int(slots_.size()); ++index) layout->addWidget(slotBox(index));
  layout->addStretch();
  layout->addLayout(buttons);
  ui::fixSizeWithinScreen(this, kClientSize);
  ui::centreOnScreen(this);

  connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
  // reject closes the window without touching result_, so edit() then returns nullopt.
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

// The box of slot index + 1: its name with the buttons that act on it, then its description.
QWidget* TfrmAllegaCartella::slotBox(int index) {
  // The texts shown or read aloud take this number, while slotName gets the index and adds 1
  // itself: index 1 gives "Apri allegato 2" and the object name "btnApri02".
  const int number = index + 1;
  SlotControls& slot = slots_[static_cast<std::size_t>(index)];
  slot.file = textField(slotName("txtFile", index), 10);
  // Read-only stops typing, not calls: the name still changes through setSlots, the browse button
  // and the clear picture.
  slot.file->setReadOnly(true);
  QPalette grey = slot.file->palette();
  grey.setColor(QPalette::Text, Qt::gray);
  slot.file->setPalette(grey);
  slot.description = textField(slotName("txtDesc", index), 12);
  slot.open = button(slotName("btnApri", index), QStringLiteral("Apri"), 80);
  // The field starts empty, and setting an empty text on it emits no textChanged. The button must
  // therefore start disabled, or an unused slot would offer to open nothing.
  slot.open->setEnabled(false);
  // Three slots alike: each control is called after its slot.
  slot.file->setAccessibleName(QStringLiteral("Nome allegato %1").arg(number));
  slot.description->setAccessibleName(QStringLiteral("Descrizione allegato %1").arg(number));
  slot.open->setAccessibleName(QStringLiteral("Apri allegato %1").arg(number));
  auto* browse = button(slotName("btnSfoglia", index), QStringLiteral("Sfoglia..."), 90);
  browse->setAccessibleName(QStringLiteral("Sfoglia allegato %1").arg(number));
  auto* clear =
      new ui::Picture(qPrintable(slotName("imgCancella", index)), QStringLiteral(":/pictures/cancella.svg"), {22, 22});
  clear->makeClickable(QStringLiteral("Cancella il nome dell'allegato %1").arg(number));
  clear->setToolTip(QStringLiteral("Cancella il nome del file"));

  // The name is set before the style sheet, which reads it for its selector. Selecting by name
  // keeps the gradient and the border off the labels and fields inside the box.
  auto* box = new QFrame;
  box->setObjectName(slotName("shpAllegato", index));
  box->setStyleSheet(QStringLiteral("#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #A8CAE5, "
                                    "stop:1 white); border: 1px solid #77A4C9; border-radius: 6px; }")
                         .arg(box->objectName()));
  // Four columns: the name field, the clear picture, browse and open. The captions and the
  // description span them all.
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(10, 6, 10, 8);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(3);
  grid->addWidget(caption(QStringLiteral("Nome %1° file allegato:").arg(number)), 0, 0, 1, 4);
  grid->addWidget(slot.file, 1, 0);
  grid->addWidget(clear, 1, 1);
  grid->addWidget(browse, 1, 2);
  grid->addWidget(slot.open, 1, 3);
  grid->addWidget(caption(QStringLiteral("Descrizione %1° file allegato:").arg(number)), 2, 0, 1, 4);
  grid->addWidget(slot.description, 3, 0, 1, 4);

  // Whatever changes the name, the filling at opening too, decides whether there is something to open.
  connect(slot.file, &QLineEdit::textChanged, slot.open,
          [open = slot.open](const QString& name) { open->setEnabled(!ui::trimmed(name).isEmpty()); });
  // Clearing the name also disables the open button through textChanged. The description and the
  // file in the folder are left alone.
  connect(clear, &ui::Picture::clicked, slot.file, &QLineEdit::clear);
  // The reference captured here points into slots_, an array inside the dialog, so it stays valid
  // as long as the dialog does. A container that moves its elements as it grows would leave it
  // dangling.
  connect(browse, &QPushButton::clicked, this, [this, &slot] { btnSfogliaClick(slot); });
  connect(slot.open, &QPushButton::clicked, this, [this, &slot] { btnApriClick(slot); });
  return box;
}

void TfrmAllegaCartella::writeTag(const QString& word) {
  tag_.write(word);
}

std::optional<AttachmentSlots> TfrmAllegaCartella::edit(QWidget* owner, const ProgramFolder& folder,
                                                        const ui::UiServices& services, const QString& tag,
                                                        const AttachmentSlots& attachments) {
  TfrmAllegaCartella dialog(owner, folder, services);
  dialog.writeTag(tag);
  dialog.setSlots(attachments);
  dialog.exec();
  // This is the dialog's own result(), which hides QDialog::result() and its integer code.
  return dialog.result();
}

void TfrmAllegaCartella::setSlots(const AttachmentSlots& attachments) {
  for (std::size_t i = 0; i < attachments.size(); ++i) {
    // Setting a name that is not blank enables the open button of its slot through textChanged; a
    // name made of spaces leaves it disabled.
    slots_[i].file->setText(attachments[i].file);
    slots_[i].description->setText(attachments[i].description);
  }
}

// The chosen file is copied into the folder at once, under the name the slot
// can hold; the slot shows that name only when the folder holds it: copied, or
// already there and kept. Only a file of the very same name is asked about: a
// name made for the archive is one no other file has, and the user is told it.
void TfrmAllegaCartella::btnSfogliaClick(const SlotControls& slot) {
  const QString chosen = services_.files.openFile(this, kChooserTitle, QString(), kChooserFilter);
  // Without a choice the slot keeps the name it had.
  if (chosen.isEmpty()) return;
  const AttachmentName attached = attachmentNameFor(folder_, ui::toUtf8(QFileInfo(chosen).fileName()));
  const QString name = ui::fromUtf8(attached.name);
  const std::optional<std::filesystem::path> destination = attachmentPath(folder_, attached.name);
  std::error_code unreadable;  // a destination that cannot be looked at is copied over, or the copy says why not
  // The order of the tests matters: destination is looked into only once it is known to hold a
  // path, and the question comes last, so it appears only when a file is really there.
  if (attached.own && destination && std::filesystem::exists(*destination, unreadable) &&
      !services_.messages.question(this, kAskOverwrite)) {
    // Answering no still attaches a file: the slot takes the name of the one already in the
    // folder, and the chosen file is not copied.
    slot.file->setText(name);
    return;
  }
  try {
    // The slot is changed only after this call returns. When it raises IoError the user is warned
    // and the slot still shows its earlier name.
    copyAttachment(folder_, ui::toPath(chosen), attached.name);
  } catch (const IoError& failure) {
    ui::showAccessFailure(services_.messages, this, ui::MessageKind::Warning, kCopyFailed, failure);
    return;
  }
  slot.file->setText(name);
  if (!attached.own) services_.messages.information(this, kRenamed.arg(name));
}

void TfrmAllegaCartella::btnApriClick(const SlotControls& slot) {
  const std::optional<std::filesystem::path> path = attachmentPath(folder_, ui::toUtf8(slot.file->text()));
  // The name may come from the stored sheet rather than from browsing, so it is checked again here
  // before anything is opened.
  if (!path) {
    services_.messages.warning(this, kNameOutside);
    return;
  }
  TMisc::Open(services_.shell, u'"' + ui::fromPath(*path) + u'"');
}

void TfrmAllegaCartella::btnApplicaClick() {
  // For any other tag the click does nothing and shows no message; result_ stays empty.
  if (tag_.word() != ui::caller_words::kEmployeeWindow) return;
  AttachmentSlots taken;
  // Slots keep their places: with the first one cleared, the second is still handed back as the
  // second. A description is kept even when its file name is empty.
  for (std::size_t i = 0; i < slots_.size(); ++i)
    taken[i] = {ui::trimmed(slots_[i].file->text()), ui::trimmed(slots_[i].description->text())};
  result_ = taken;
  accept();
}

}  // namespace quarvesto
