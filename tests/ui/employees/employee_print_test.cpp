/*
 * Exercises the two dialogs that print or preview an employee's sheet, running the same checks on
 * both from one table. A dialog is built from field texts and a photo, run modally and closed by
 * pressing a button; the sheet it prepared is then read from the lists the printing test service
 * keeps, one for printed and one for previewed reports. Failures are provoked through that service
 * and observed as recorded warnings.
 */
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>

#include "employees/employee_print_dialogs.hpp"
#include "gui.hpp"
#include "note_fixture.hpp"
#include "test_services.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto::testing {
namespace {

// The employee window's fields, each printed in the object of its name.
constexpr const char* kFields[] = {
    "txtDipendente", "txtLuogoNasc",     "txtDataNasc", "txtSesso",  "txtIndirizzo", "txtCitta",   "txtCap",
    "txtNazione",    "txtCodFisc",       "txtStudio",   "txtLingue", "txtReparto",   "txtCivile",  "txtCittadinanza",
    "txtQualifica",  "txtDisponibilita", "txtEmail",    "txtTel",    "txtCel",       "txtDataAss", "txtIban",
    "txtPartitaIva", "txtRetribuzione",  "txtMansioni", "txtNote",
};

// Follows the failure text of either dialog. The breaks are written line feed first, and the
// comparison is exact, so that order matters.
const QString kSecondSentence = QStringLiteral("\n\r\n\rSi consiglia di ridurre le dimensioni della foto.");

// The name is both the dialog's object name and what press() returns. The previews flag picks the
// class built by make() and the list read by handed(), so the two agree.
struct PrintDialog {
  const char* name;
  const char* caption;
  const char* confirm;
  const char* failure;
  bool previews;
};

// Some tests pick a row by position: index 0 prints, index 1 previews.
const PrintDialog kDialogs[] = {
    {"TfrmStampaDipendenti", " Stampa documento", "Stampa",
     "Attenzione: la stampa della scheda non è andata a buon fine.", false},
    {"TfrmAnteprimaDipendenti", " Anteprima di stampa", "Mostra anteprima",
     "Attenzione: la visualizzazione dell'anteprima di stampa non è andata a buon fine.", true},
};

// One flat colour lets a test recognise the picture after scaling by looking at a single pixel in
// its middle.
QImage filled(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// Box sizes come from divisions such as 140 * 4 / 3, so they are compared with a tolerance of
// 0.01.
bool near(qreal seen, qreal wanted) {
  return std::abs(seen - wanted) < 0.01;
}

class EmployeePrintTest : public ::testing::Test {
 protected:
  std::unique_ptr<ui::ConfirmDialog> make(const PrintDialog& d, reports::FieldTexts texts, QImage photo) {
    if (d.previews)
      return std::make_unique<TfrmAnteprimaDipendenti>(&owner, services.services(), std::move(texts), std::move(photo));
    return std::make_unique<TfrmStampaDipendenti>(&owner, services.services(), std::move(texts), std::move(photo));
  }
  // Opens the dialog modally and presses one of its buttons.
  QString press(ui::ConfirmDialog& dialog, const char* button) {
    // exec() blocks until the dialog closes, so the click has to be made from the second callback,
    // while the dialog is running. The returned name tells the test which window was answered.
    return onNextModal([&] { dialog.exec(); },
                       [&](QWidget* modal) { QTest::mouseClick(find(modal, button), Qt::LeftButton); });
  }
  const std::vector<reports::PreparedReport>& handed(const PrintDialog& d) const {
    return d.previews ? services.printing.previewed : services.printing.printed;
  }
  std::size_t handedInAll() const { return services.printing.printed.size() + services.printing.previewed.size(); }
  // The one page printed with `photo` through the print dialog.
  reports::PreparedPage printedWith(const QImage& photo) {
    // Called once per case within a test, so sheets from earlier calls must go before the count of
    // one is checked.
    services.printing.printed.clear();
    auto dialog = make(kDialogs[0], {}, photo);
    press(*dialog, "btnStampa");
    EXPECT_EQ(services.printing.printed.size(), 1u);
    EXPECT_EQ(services.printing.printed.at(0).pages.size(), 1u);
    // A failed EXPECT does not stop the function, and ASSERT cannot be used where a value is
    // returned; at() throws on a missing sheet instead of reading past the end.
    return services.printing.printed.at(0).pages.at(0);
  }

  // Parent of the dialogs under test. They are held by local pointers in the tests, so they are
  // gone before it is destroyed.
  QWidget owner;
  TestServices services;
};

// The pointer leads into the page's own items, so the page must be kept alive while it is used.
// Null means no picture of that name.
const reports::DrawItem* photoOf(const reports::PreparedPage& page) {
  for (const reports::DrawItem& item : page.items)
    if (item.kind == reports::DrawItem::Kind::Picture && item.name == "imgLogo") return &item;
  return nullptr;
}

TEST_F(EmployeePrintTest, ConfirmingHandsOnTheSheetWithEveryFieldTrimmed) {
  reports::FieldTexts texts;
  // Each text carries its field's name, so a value printed in the wrong object shows up; the
  // blanks around it must be gone on the sheet.
  for (const char* name : kFields) texts.insert(QString::fromLatin1(name), QStringLiteral(" \t[%1]\r ").arg(name));
  texts["txtNote"] = QString();
  for (const PrintDialog& d : kDialogs) {
    auto dialog = make(d, texts, filled({40, 30}, Qt::red));
    EXPECT_EQ(press(*dialog, "btnStampa"), d.name);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(handed(d).size(), 1u) << d.name;
    const reports::PreparedReport& sheet = handed(d)[0];
    EXPECT_EQ(sheet.name, "Scheda dipendente");
    EXPECT_EQ(sheet.orientation, QPageLayout::Portrait);
    ASSERT_EQ(sheet.pages.size(), 1u);
    std::map<QString, QString> printed;
    for (const reports::DrawItem& item : sheet.pages[0].items)
      if (item.kind == reports::DrawItem::Kind::Text && !item.name.isEmpty()) printed[item.name.toLower()] = item.text;
    // An empty note still needs its text object, so all 25 names are expected. This count must
    // come before the loop below, whose operator[] would add any missing name to the map.
    EXPECT_EQ(printed.size(), std::size(kFields));
    for (const char* name : kFields) {
      const QString wanted = QString::fromLatin1(name) == "txtNote" ? QString() : QStringLiteral("[%1]").arg(name);
      EXPECT_EQ(printed[QString::fromLatin1(name).toLower()], wanted) << d.name << ' ' << name;
    }
    EXPECT_NE(photoOf(sheet.pages[0]), nullptr);
  }
  // Each dialog put one sheet in its own list; a total of two shows that neither also used the
  // other's.
  EXPECT_EQ(handedInAll(), 2u);
  EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(EmployeePrintTest, APrintFromThePreviewThatFailsShowsTheSheetsPrintWarning) {
  auto dialog = make(kDialogs[1], {}, {});
  press(*dialog, "btnStampa");
  // Calling an unset handler would throw, so the test stops here if the preview was handed over
  // without one.
  ASSERT_TRUE(services.printing.previewPrintFailed);
  QWidget preview;
  // The dialog has already closed when the preview reports the failure. The warning expected is
  // that of the print dialog, and the error's own text does not appear in it.
  services.printing.previewPrintFailed(&preview, ui::PrintError("coda di stampa ferma"));
  EXPECT_EQ(services.messages.shown, std::vector{warning(QString::fromUtf8(kDialogs[0].failure) + kSecondSentence)});
}

TEST_F(EmployeePrintTest, ThePhotoFitsItsBoxCentredAndAMissingOneGivesTheStandByPicture) {
  // The box inside the margins: 11 mm from the paper's left, 21 mm from its top, 188 x 140.
  struct Case {
    const char* what;
    QImage photo;
    QRectF where;
  };
  // The photo keeps its proportions and is scaled up or down to touch the box. 400 x 100 becomes
  // 188 x 47 and moves down by 46.5; 30 x 60 becomes 70 x 140 and moves right by 59. The stand-by
  // picture is 4:3, so it takes the full height and a width of about 186.67.
  const Case cases[] = {
      {"wide", filled({400, 100}, QColor(200, 30, 40)), {11, 21 + (140 - 47) / 2.0, 188, 47}},
      {"small and tall", filled({30, 60}, QColor(20, 160, 60)), {11 + (188 - 70) / 2.0, 21, 70, 140}},
      {"none", QImage(), {11 + (188 - 140 * 4 / 3.0) / 2, 21, 140 * 4 / 3.0, 140}},
  };
  for (const Case& c : cases) {
    const reports::PreparedPage page = printedWith(c.photo);
    const reports::DrawItem* photo = photoOf(page);
    ASSERT_NE(photo, nullptr) << c.what;
    EXPECT_TRUE(near(photo->box.x(), c.where.x()) && near(photo->box.y(), c.where.y()) &&
                near(photo->box.width(), c.where.width()) && near(photo->box.height(), c.where.height()))
        << c.what << ": " << photo->box.x() << ' ' << photo->box.y() << ' ' << photo->box.width() << ' '
        << photo->box.height();
    const QImage& image = photo->image;
    if (!c.photo.isNull()) {
      EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), c.photo.pixelColor(0, 0)) << c.what;
      continue;
    }
    // The blue euro sign on white.
    int blue = 0;
    // Every fourth pixel is sampled in both directions, about a sixteenth of the picture, hence
    // the division by 16 and then by 10 below.
    for (int y = 0; y < image.height(); y += 4)
      for (int x = 0; x < image.width(); x += 4) blue += image.pixelColor(x, y) == QColor(65, 105, 225);
    EXPECT_GT(blue, image.width() * image.height() / 16 / 10) << "a tenth of the picture is royal blue";
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
  }
}

TEST_F(EmployeePrintTest, AFailureShowsTheDialogsWarningAndClosesIt) {
  // Stays set for both rounds, so printing and previewing each fail once.
  services.printing.fails = true;
  for (const PrintDialog& d : kDialogs) {
    services.messages.shown.clear();
    auto dialog = make(d, {}, QImage());
    EXPECT_EQ(press(*dialog, "btnStampa"), d.name);
    EXPECT_EQ(services.messages.shown, std::vector{warning(QString::fromUtf8(d.failure) + kSecondSentence)});
    // The button pressed was the confirming one, yet a failure must end the dialog as rejected.
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
  }
  EXPECT_EQ(handedInAll(), 0u);
}

TEST_F(EmployeePrintTest, AnnullaHandsOnNothing) {
  for (const PrintDialog& d : kDialogs) {
    auto dialog = make(d, {{"txtDipendente", "Rossi Mario"}}, QImage());
    EXPECT_EQ(press(*dialog, "btnAnnulla"), d.name);
  }
  EXPECT_EQ(handedInAll(), 0u);
  EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(EmployeePrintTest, TheDialogsShowTheirCaptionIllustrationAndButtons) {
  for (const PrintDialog& d : kDialogs) {
    // The dialog is not run here: caption, size and buttons must be in place once it is
    // constructed.
    auto dialog = make(d, {}, QImage());
    EXPECT_EQ(dialog->objectName(), d.name);
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(d.caption));
    EXPECT_EQ(dialog->size(), QSize(364, 287));
    EXPECT_EQ(dialog->windowFlags() & ~Qt::WindowType_Mask, ui::kTitleOnlyDialog & ~Qt::WindowType_Mask);
    EXPECT_NE(find(dialog.get(), "imgLogo01"), nullptr);
    // Both dialogs use the object name btnStampa with different texts, which lets press() confirm
    // either of them.
    EXPECT_EQ(find<QPushButton>(dialog.get(), "btnStampa")->text(), QString::fromUtf8(d.confirm));
    EXPECT_EQ(find<QPushButton>(dialog.get(), "btnAnnulla")->text(), "Annulla");
  }
}

}  // namespace
}  // namespace quarvesto::testing
