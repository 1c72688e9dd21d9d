/*
 * Opens the program's file chooser on a temporary folder and compares the file type and the files
 * it shows with what each filter should give. The chooser blocks while it is open, so a callback
 * reads the lists from inside the modal dialog and then closes it.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QTest>

#include "gui.hpp"
#include "support/temp_folder.hpp"
#include "ui/qt_text.hpp"
#include "ui/services/qt_file_chooser.hpp"

namespace quarvesto::testing {
namespace {

// What the open chooser lists in `folder` under `filter` once it lists at
// least `expectedCount` files, and how it names the file type.
struct Listed {
  QString fileType;
  QStringList files;
};

Listed listedBy(const QString& filter, const std::filesystem::path& folder, int expectedCount) {
  Listed listed;
  ui::QtFileChooser chooser;
  onNextModal(
      [&] { chooser.openFile(nullptr, QStringLiteral("Scegli"), ui::fromPath(folder), filter); },
      [&](QWidget* window) {
        auto* dialog = qobject_cast<QFileDialog*>(window);
        // A failed ASSERT leaves only this callback; the listing then comes back empty and the
        // test's own comparisons fail as well.
        ASSERT_NE(dialog, nullptr);
        listed.fileType = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentText();
        auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        // The folder is read on a thread of its own.
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) >= expectedCount; }, 5000));
        // Rows are counted under the view's root index, which is the folder on show; the model's
        // top level is not that folder.
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
          listed.files << view->model()->index(row, 0, view->rootIndex()).data().toString();
        // Makes the result independent of the view's order. The sort is case-sensitive, so LEGGIMI
        // comes before contratto.pdf.
        listed.files.sort();
        dialog->reject();
      });
  return listed;
}

TEST(QtFileChooser, EveryFileMeansFilesWithoutADotTooAndShowsTheTypeAsWritten) {
  TempFolder temp;
  // LEGGIMI has no dot, so a filter that took *.* literally would leave it out.
  for (const char* name : {"LEGGIMI", "contratto.pdf", "foto.jpg"}) writeBytes(temp / name, "x");
  struct Case {
    QString filter;
    Listed expected;
  };
  const Case cases[] = {
      {QStringLiteral("Tutti i file (*.*)"),
       {QStringLiteral("Tutti i file (*.*)"), {"LEGGIMI", "contratto.pdf", "foto.jpg"}}},
      {QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"),
       {QStringLiteral("Immagine JPEG (*.jpg *.jpeg)"), {"foto.jpg"}}},
  };
  for (const Case& c : cases) {
    // The expected number is only the least to wait for; a surplus file in the list still fails
    // the comparison below.
    const Listed listed = listedBy(c.filter, temp.path(), static_cast<int>(c.expected.files.size()));
    EXPECT_EQ(listed.fileType, c.expected.fileType) << qPrintable(c.filter);
    EXPECT_EQ(listed.files, c.expected.files) << qPrintable(c.filter);
  }
}

}  // namespace
}  // namespace quarvesto::testing
