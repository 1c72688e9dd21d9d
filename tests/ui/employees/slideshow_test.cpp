/*
 * Drives the slide show window by calling TimerTimer directly instead of waiting for its
 * six-second timer, then reads the outcome from child widgets looked up by name. The main fixture
 * builds a temporary program folder, and storeSheets fills it with archive records and one photo
 * per record, keeping the decoded pictures for comparison. The window opens before any sheet
 * exists, so the tests store their data first and tick afterwards. The last fixture opens the same
 * window through the employee window's button instead.
 */
#include <sys/stat.h>

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "employee_fixture.hpp"
#include "employees/photo_box.hpp"
#include "employees/slideshow_window.hpp"
#include "ui/qt_text.hpp"

namespace quarvesto::testing {
namespace {

// The slide show on its own, on a program folder of `records` sheets whose
// photos are pictures of one colour each.
class SlideshowTest : public ::testing::Test {
 protected:
  // storeSheets takes colour n - 1 for record n, so a test can store at most four sheets unless
  // colours are added here.
  static constexpr QRgb kColours[] = {0xFFC0392B, 0xFF27AE60, 0xFF2980B9, 0xFF8E44AD};

  void SetUp() override {
    show.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&show));
  }

  // Records are appended while photos are numbered from 1, so the two match only when the archive
  // starts empty. Widths differ as well as colours: record 1 is 100 pixels wide, record 3 is 120.
  void storeSheets(std::size_t records) {
    std::filesystem::create_directories(folder.photosFolder());
    for (std::size_t n = 1; n <= records; ++n) {
      EmployeeArchive(folder.employeeArchive()).append(TSchedaDipendente{});
      QImage photo(90 + 10 * int(n), 120, QImage::Format_RGB32);
      photo.fill(kColours[n - 1]);
      ASSERT_TRUE(photo.save(ui::fromPath(folder.photoFile(n))));
      // The expected picture is read back from the file, because a lossy format may not return the
      // exact colour that was filled in.
      photos.push_back(QImage(ui::fromPath(folder.photoFile(n))));
    }
  }

  const QImage& shown() const { return find<PhotoBox>(&show, "imgFoto")->picture(); }
  const QImage& placeholder() const { return find<PhotoBox>(&show, "imgBianco")->picture(); }
  QString position() const { return find<QLabel>(&show, "lblPosizione")->text(); }
  QTimer* timer() const { return show.findChild<QTimer*>("Timer"); }

  // The order of these members matters: show is built from folder and services, so they must come
  // before it, and they are destroyed after it.
  TempFolder temp;
  ProgramFolder folder{temp.path()};
  TestServices services;
  TfrmSlideshow_Dipendenti show{nullptr, folder, services.services()};
  std::vector<QImage> photos;
};

TEST_F(SlideshowTest, StartsWithThePlaceholderAndTheSixSecondTimerOnAScreenSizedPanel) {
  EXPECT_EQ(show.windowTitle(), " Slide show foto dipendenti");
  EXPECT_FALSE(placeholder().isNull());
  EXPECT_EQ(shown(), placeholder());
  EXPECT_TRUE(timer()->isActive());
  EXPECT_EQ(timer()->interval(), 6000);
  // On a 1920 x 1080 screen this gives a panel of 1860 x 990.
  const QSize panel = show.screen()->size() - QSize(60, 90);
  EXPECT_EQ(find(&show, "panContainer")->size(), panel);
  EXPECT_EQ(find(&show, "imgFoto")->size(), panel);
  EXPECT_EQ(position(), "");
  EXPECT_FALSE(find(&show, "lblPosizione")->isVisible());
}

// After the last record comes one tick with position 0 that leaves the photo as it is, and the
// tick after that starts again at 1. With three records the positions run 1, 2, 3, 0, 1, 2; with
// one record they alternate between 1 and 0.
TEST_F(SlideshowTest, EachTickShowsTheNextPhotoAndTheLastOneStaysForATickMore) {
  struct Case {
    std::size_t records;
    // Per tick: the position, and the record whose photo shows.
    std::vector<std::pair<const char*, std::size_t>> ticks;
  };
  const Case kCases[] = {
      {1, {{"1", 1}, {"0", 1}, {"1", 1}, {"0", 1}}},
      {3, {{"1", 1}, {"2", 2}, {"3", 3}, {"0", 3}, {"1", 1}, {"2", 2}}},
  };
  for (const Case& c : kCases) {
    // Each case needs an empty folder because storeSheets appends: in the first case's folder, the
    // three sheets would become records 2 to 4. The photos list is cleared for the same reason, so
    // that photos[record - 1] belongs to this case.
    TempFolder other;
    folder = ProgramFolder(other.path());
    photos.clear();
    storeSheets(c.records);
    TfrmSlideshow_Dipendenti window(nullptr, folder, services.services());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (std::size_t tick = 0; tick < c.ticks.size(); ++tick) {
      window.TimerTimer();
      const auto& [position, record] = c.ticks[tick];
      EXPECT_EQ(find<QLabel>(&window, "lblPosizione")->text(), position) << c.records << " records, tick " << tick;
      EXPECT_EQ(find<PhotoBox>(&window, "imgFoto")->picture(), photos[record - 1])
          << c.records << " records, tick " << tick;
    }
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(services.messages.shown.empty());
  }
}

// A pipe in place of a photo is not waited for.
TEST_F(SlideshowTest, ARecordWhosePhotoIsMissingShowsThePlaceholderInItsTurn) {
  storeSheets(4);
  std::filesystem::remove(folder.photoFile(2));
  writeBytes(folder.photoFile(3), "non è una foto");
  std::filesystem::remove(folder.photoFile(4));
  // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
  // does here, so a plain open would hang the test.
  ASSERT_EQ(::mkfifo(folder.photoFile(4).c_str(), 0666), 0);
  // Record 1 keeps its real photo, so the placeholder at record 2 proves a change and not just the
  // starting picture.
  for (const std::size_t record : {1u, 2u, 3u, 4u}) {
    show.TimerTimer();
    EXPECT_EQ(shown(), record == 1 ? photos[0] : placeholder()) << record;
  }
  EXPECT_TRUE(services.messages.shown.empty());
}

// A screen reader is told whose photo is on screen, also when it is the placeholder.
TEST_F(SlideshowTest, ThePhotoIsNamedAfterItsEmployee) {
  storeSheets(2);
  TSchedaDipendente rossi;
  // The blanks around the name must not reach the accessible name. Record 2 is given no name, so
  // it is announced by its record number.
  rossi.Dipendente = " Rossi Mario ";
  EmployeeArchive(folder.employeeArchive()).write(1, rossi);
  std::filesystem::remove(folder.photoFile(2));
  for (const char* name : {"Foto di Rossi Mario", "Foto della scheda 2"}) {
    show.TimerTimer();
    EXPECT_EQ(find<PhotoBox>(&show, "imgFoto")->accessibleName(), QString::fromUtf8(name));
  }
}

// The timer has to stop along with the window, or the same message would come back every six
// seconds.
TEST_F(SlideshowTest, AnEmptyRegisterIsReportedAndTheShowCloses) {
  show.TimerTimer();
  EXPECT_EQ(services.messages.shown, (std::vector{information(kEmptyArchive)}));
  EXPECT_FALSE(show.isVisible());
  EXPECT_FALSE(timer()->isActive());
  EXPECT_EQ(position(), "");
  EXPECT_TRUE(std::filesystem::exists(folder.employeeArchive())) << "made empty when missing";
}

TEST_F(SlideshowTest, AnArchiveThatCannotBeReadIsReportedAndTheShowGoesOn) {
  // A directory under the archive's name makes reading fail whatever the user's rights, which
  // removing permissions would not do for root.
  std::filesystem::create_directory(folder.employeeArchive());
  show.TimerTimer();
  EXPECT_EQ(withoutFileLine(services.messages.shown, folder.employeeArchive()), (std::vector{error(kAccessMessage)}));
  EXPECT_TRUE(show.isVisible());
  EXPECT_TRUE(timer()->isActive());
  EXPECT_EQ(shown(), placeholder());
  std::filesystem::remove(folder.employeeArchive());
  storeSheets(2);
  show.TimerTimer();
  // Position 1 shows that the failed tick did not use up a record.
  EXPECT_EQ(position(), "1");
  EXPECT_EQ(shown(), photos[0]);
}

TEST_F(SlideshowTest, AClickOnThePhotoOrThePanelOrEscEndsTheShow) {
  const std::pair<const char*, std::function<void(QWidget*)>> kEndings[] = {
      {"photo", [](QWidget* window) { QTest::mouseClick(find(window, "imgFoto"), Qt::LeftButton); }},
      {"panel",
       [](QWidget* window) { QTest::mouseClick(find(window, "panContainer"), Qt::LeftButton, {}, QPoint(2, 2)); }},
      {"Esc", [](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); }},
  };
  // Each ending gets a window of its own, since the one before has closed its window.
  for (const auto& [how, ending] : kEndings) {
    TfrmSlideshow_Dipendenti window(nullptr, folder, services.services());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ending(&window);
    EXPECT_FALSE(window.isVisible()) << how;
  }
}

// The slide show opened from the employee window.
class SlideshowFromEmployeesTest : public EmployeeWindowTest {};

// Two rounds are needed: if the position outlived the window, the second opening would show 2
// after its single tick.
TEST_F(SlideshowFromEmployeesTest, EveryOpeningStartsFromTheFirstRecord) {
  storeSheets(3);
  for (int opening = 0; opening < 2; ++opening) {
    QString position;
    const QString opened = driveModal([this] { QTest::mouseClick(find(employees, "cmdSlideshow"), Qt::LeftButton); },
                                      [&position](QWidget* window) {
                                        static_cast<TfrmSlideshow_Dipendenti*>(window)->TimerTimer();
                                        QTest::mouseClick(find(window, "imgFoto"), Qt::LeftButton);
                                        position = find<QLabel>(window, "lblPosizione")->text();
                                      });
    EXPECT_EQ(opened, "TfrmSlideshow_Dipendenti");
    EXPECT_EQ(position, "1") << "opening " << opening;
  }
}

}  // namespace
}  // namespace quarvesto::testing
