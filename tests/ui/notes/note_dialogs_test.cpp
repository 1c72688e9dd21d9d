/*
 * Opens the dialog that sets the starting number of the expense notes and checks what it shows,
 * what it stores and when it stays open. Most tests click the toolbar picture and act on the
 * dialog from a callback while it is up, then read the settings file afterwards; one builds the
 * dialog itself to give it another caller's tag. The number ends up in the settings, and the note
 * window adds the count of stored notes to it when it proposes a number for a new note.
 */
#include <QPushButton>
#include <QTest>

#include "core/settings.hpp"
#include "note_fixture.hpp"
#include "notes/numbering_dialog.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto::testing {
namespace {

// Opens the numbering dialog with its toolbar picture and runs `drive` on it.
class NumberingTest : public NoteWindowTest {
 protected:
  // Returns the name of the dialog that came up. Each `drive` passed here ends by closing the
  // dialog, by one of its buttons or by Esc.
  QString openNumbering(const std::function<void(QWidget*)>& drive) {
    return driveModal([this] { QTest::mouseClick(find(notes, "cmdNumerazione"), Qt::LeftButton); }, drive);
  }
  // Raw bytes show a write that the parsed number would hide, and the null value keeps a missing
  // file apart from an empty one.
  std::optional<std::string> settingsBytes() const {
    if (!std::filesystem::exists(folder.settingsFile())) return std::nullopt;
    return readBytes(folder.settingsFile());
  }
};

// The starting number stored (null: no key), what the user types over it
// (null: nothing), what the dialog shows on opening and what "Applica e chiudi" stores.
struct StartCase {
  const char* stored;
  const char* typed;
  const char* shown;
  const char* applied;
};

TEST_F(NumberingTest, ApplicaStoresTheStartingNumberAsLeft) {
  // The stored text is shown as it stands, but a missing or empty one shows 1. On applying,
  // leading zeros go (00042 becomes 42), an empty or non-numeric text becomes 1, and 0 is kept as
  // a number of its own.
  const StartCase kCases[] = {
      {nullptr, nullptr, "1", "1"}, {"", nullptr, "1", "1"},      {"00042", nullptr, "00042", "42"},
      {"0", nullptr, "0", "0"},     {"abc", nullptr, "abc", "1"}, {"7", "", "7", "1"},
      {"7", "250", "7", "250"},     {"7", "00100", "7", "100"},
  };
  for (const StartCase& c : kCases) {
    std::filesystem::remove(folder.settingsFile());
    if (c.stored) Settings(folder).setStartNumber(c.stored);
    QString opening;
    const QString name = openNumbering([&](QWidget* modal) {
      auto* txtInizio = find<QLineEdit>(modal, "txtInizio");
      // Read before anything is typed, since the dialog is gone when the expectations run.
      opening = txtInizio->text();
      if (c.typed) {
        txtInizio->clear();
        type(txtInizio, QString::fromLatin1(c.typed));
      }
      QTest::mouseClick(find(modal, "btnApplica"), Qt::LeftButton);
    });
    EXPECT_EQ(name, "TfrmNumerazione");
    EXPECT_EQ(opening, QString::fromLatin1(c.shown)) << (c.stored ? c.stored : "(no key)");
    EXPECT_EQ(Settings(folder).startNumber(), c.applied) << (c.stored ? c.stored : "(no key)");
    EXPECT_TRUE(notes->findChildren<TfrmNumerazione*>().isEmpty()) << "the dialog is gone once closed";
  }
  EXPECT_TRUE(shown().empty());
}

TEST_F(NumberingTest, AStartOfZeroNumbersTheFirstNoteZeroAndOfHundredAfterThreeNotes103) {
  // Start plus stored notes gives the proposal: 0 + 0 = 0 and 100 + 3 = 103.
  for (const auto& [start, notesStored, proposed] : {std::tuple("0", 0, "0"), std::tuple("100", 3, "103")}) {
    // Each round counts its notes from an empty archive.
    std::filesystem::remove(archivePath());
    storeNotes(notesStored);
    openNumbering([&](QWidget* modal) {
      auto* txtInizio = find<QLineEdit>(modal, "txtInizio");
      txtInizio->clear();
      type(txtInizio, QString::fromLatin1(start));
      QTest::mouseClick(find(modal, "btnApplica"), Qt::LeftButton);
    });
    press("cmdNuovo");
    EXPECT_EQ(field("txtNumNota")->text(), proposed) << start;
  }
}

TEST_F(NumberingTest, EscInTheFieldClosesAndStoresNothing) {
  Settings(folder).setStartNumber("15");
  const auto before = settingsBytes();
  bool closed = false;
  openNumbering([&closed](QWidget* modal) {
    auto* txtInizio = find<QLineEdit>(modal, "txtInizio");
    txtInizio->setFocus();
    // Changes the text first, so that closing with Esc has something to discard.
    type(txtInizio, QStringLiteral("9"));
    QTest::keyClick(txtInizio, Qt::Key_Escape);
    closed = !modal->isVisible();
    // If Esc did not work, this still closes the dialog and lets the test fail at the check below.
    if (!closed) QTest::mouseClick(find(modal, "btnAnnulla"), Qt::LeftButton);
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(settingsBytes(), before);
}

TEST_F(NumberingTest, AnnullaStoresNothing) {
  // Without a stored number the file must still be missing afterwards, not created with a default.
  for (const char* stored : {static_cast<const char*>(nullptr), "15"}) {
    std::filesystem::remove(folder.settingsFile());
    if (stored) Settings(folder).setStartNumber(stored);
    const auto before = settingsBytes();
    openNumbering([](QWidget* modal) {
      auto* txtInizio = find<QLineEdit>(modal, "txtInizio");
      txtInizio->clear();
      type(txtInizio, QStringLiteral("99"));
      QTest::mouseClick(find(modal, "btnAnnulla"), Qt::LeftButton);
    });
    EXPECT_EQ(settingsBytes(), before);
  }
}

TEST_F(NumberingTest, DialogLooksAndBehavesAsTheNoteWindowPreparedIt) {
  openNumbering([](QWidget* modal) {
    EXPECT_EQ(modal->windowTitle(), " Impostazione inizio numerazione Note Spese");
    // The hidden label carries the caller's tag, on which the stored number depends: with another
    // tag the dialog neither reads nor writes it.
    EXPECT_EQ(find<QLabel>(modal, "lblMemory")->text(), "note");
    EXPECT_TRUE(find<QLabel>(modal, "lblMemory")->isHidden());
    auto* txtInizio = find<QLineEdit>(modal, "txtInizio");
    EXPECT_EQ(txtInizio->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(txtInizio->maxLength(), 5);
    EXPECT_EQ(QApplication::focusWidget(), txtInizio);
    QWidget* effInizio = find(modal, "effInizio");
    EXPECT_TRUE(effInizio->isVisible());
    txtInizio->clear();
    // Only 4, 2 and 0 get in; the letter, the blank, the point and the Tab are refused.
    type(txtInizio, QStringLiteral("4a 2.\t0"));
    EXPECT_EQ(txtInizio->text(), "420");
    EXPECT_EQ(QApplication::focusWidget(), txtInizio) << "Tab is swallowed";
    QTest::keyClick(txtInizio, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), find(modal, "btnApplica"));
    EXPECT_FALSE(effInizio->isVisible());
    EXPECT_TRUE(modal->isVisible()) << "Enter only moves to the button";
    EXPECT_EQ(find<QPushButton>(modal, "btnApplica")->text(), "Applica e chiudi");
    EXPECT_EQ(find<QPushButton>(modal, "btnAnnulla")->text(), "Annulla");
    // The first Enter moved the focus to the button, and this second one presses it, which stores
    // 420 and closes the dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  EXPECT_EQ(Settings(folder).startNumber(), "420");
}

TEST_F(NumberingTest, AnotherCallerSeesOneAndStoresNothing) {
  Settings(folder).setStartNumber("77");
  TfrmNumerazione dialog(notes, folder, services.services());
  // A tag other than "note" makes the dialog open on 1 in spite of the stored 77, and applying
  // closes it without a write.
  dialog.writeTag(QStringLiteral("dipendenti"));
  ASSERT_TRUE(showActive(&dialog));
  EXPECT_EQ(find<QLineEdit>(&dialog, "txtInizio")->text(), "1");
  QTest::mouseClick(find(&dialog, "btnApplica"), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(Settings(folder).startNumber(), "77");
}

TEST_F(NumberingTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheDialogStaysOpen) {
  Settings(folder).setStartNumber("5");
  ReadOnly file(folder.settingsFile());
  // The folder is locked too, because a file that cannot be written could still be replaced by a
  // new one in a writable folder.
  ReadOnly guard(folder.root());
  QUARVESTO_REQUIRE_READ_ONLY(file);
  QUARVESTO_REQUIRE_READ_ONLY(guard);
  openNumbering([&](QWidget* modal) {
    auto* txtInizio = find<QLineEdit>(modal, "txtInizio");
    txtInizio->clear();
    type(txtInizio, QStringLiteral("9"));
    QTest::mouseClick(find(modal, "btnApplica"), Qt::LeftButton);
    // Checked while the dialog is still up, since the warning must come without closing it.
    EXPECT_EQ(withoutFileLine(shown(), folder.settingsFile()), (std::vector{warning(kAccessMessage)}));
    EXPECT_TRUE(modal->isVisible());
    QTest::mouseClick(find(modal, "btnAnnulla"), Qt::LeftButton);
  });
  // Lifted in the reverse order of locking, before the settings are read back.
  guard.restore();
  file.restore();
  EXPECT_EQ(Settings(folder).startNumber(), "5");
}

}  // namespace
}  // namespace quarvesto::testing
