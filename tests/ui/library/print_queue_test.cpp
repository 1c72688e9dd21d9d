/*
 * Prints a note page through the real printing service to a private print scheduler and checks
 * that an accepted job arrives and a refused one is reported as an error. The fixture starts the
 * scheduler and points the CUPS library at its socket; the test then drives the print dialog once
 * for each state of the queue. Where no scheduler can be started, the fixture skips the test.
 */
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <memory>

#include "gui.hpp"
#include "reports/note_page.hpp"
#include "reports/prepare.hpp"
#include "support/temp_folder.hpp"
#include "ui/services/qt_printing_service.hpp"

namespace quarvesto::testing {
namespace {

const QString kQueue = QStringLiteral("Ufficio");

// A print system of the test's own: the scheduler on a socket of a temporary
// folder, with the default queue "Ufficio", which takes jobs and holds them
// (it is stopped), so that nothing reaches paper.
class OwnScheduler {
 public:
  // Each early return leaves ready_ false, which the fixture turns into a skip.
  OwnScheduler() {
    // With folders given, only these are searched and not the PATH, which often lacks the sbin
    // folders.
    const QString cupsd = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/usr/local/sbin"});
    if (cupsd.isEmpty()) return;
    for (const char* folder : {"spool", "tmp", "cache", "state"}) std::filesystem::create_directory(folder_ / folder);
    writeBytes(folder_ / "cupsd.conf", "Listen " + socket().toStdString() +
                                           "\nLogLevel warn\n<Location />\nOrder allow,deny\nAllow all\n</Location>\n");
    const std::string root = folder_.path().string();
    // Keeps spool, cache, state and log inside the temporary folder, away from the system's own.
    // FileDevice lets a queue print to a file: address, which the queue made below needs.
    writeBytes(folder_ / "cups-files.conf", "ServerRoot " + root + "\nRequestRoot " + root + "/spool\nTempDir " + root +
                                                "/tmp\nCacheDir " + root + "/cache\nStateDir " + root +
                                                "/state\nErrorLog " + root + "/error_log\nFileDevice Yes\n");
    // With -f the scheduler stays in the foreground, so this process object is the scheduler
    // itself and stop() can end it.
    scheduler_.start(cupsd, {"-f", "-c", file("cupsd.conf"), "-s", file("cups-files.conf")});
    // A started process is not yet listening; the socket file shows that the tools can connect.
    if (!scheduler_.waitForStarted() || !QTest::qWaitFor([&] { return QFile::exists(socket()); })) return;
    // The queue must exist before it can be made the default or stopped. The -E after -p makes it
    // take jobs, and cupsdisable then halts only the printing, so jobs are accepted but stay.
    ready_ = command("lpadmin", {"-p", kQueue, "-E", "-v", "file:///dev/null"}) && command("lpadmin", {"-d", kQueue}) &&
             command("cupsdisable", {kQueue});
  }
  ~OwnScheduler() { stop(); }

  bool ready() const { return ready_; }
  QString socket() const { return file("cups.sock"); }

  // A tool of the print system, run against this scheduler; false when it fails.
  bool command(const QString& tool, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for the child process only; calls to the CUPS library from the test itself depend on
    // cupsSetServer() instead.
    environment.insert("CUPS_SERVER", socket());
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  }

  // May be called twice: a test can stop the scheduler early, and the destructor then finds it not
  // running.
  void stop() {
    if (scheduler_.state() == QProcess::NotRunning) return;
    scheduler_.terminate();
    scheduler_.waitForFinished();
  }

  // The titles of the queue's jobs, as the scheduler reports them.
  QStringList jobTitles() const {
    cups_job_t* jobs = nullptr;
    // Asks the server set in the fixture, for jobs of all users (0) and in every state.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    QStringList titles;
    for (int i = 0; i < count; ++i) titles << QString::fromUtf8(jobs[i].title);
    cupsFreeJobs(count, jobs);
    return titles;
  }

 private:
  QString file(const char* name) const { return QString::fromStdString((folder_ / name).string()); }

  TempFolder folder_;
  QProcess scheduler_;
  bool ready_ = false;
};

class PrintQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scheduler_ = std::make_unique<OwnScheduler>();
    if (!scheduler_->ready()) GTEST_SKIP() << "no print scheduler of the test's own could be started";
    // Qt's print support and the program talk to this scheduler.
    cupsSetServer(scheduler_->socket().toUtf8().constData());
  }
  void TearDown() override {
    // Null puts the library back to its default server, before the socket it pointed at goes away.
    cupsSetServer(nullptr);
    scheduler_.reset();
  }

  std::unique_ptr<OwnScheduler> scheduler_;
};

TEST_F(PrintQueueTest, AJobTheQueueTakesIsHandedOverAndOneItRefusesIsAFailure) {
  enum class Queue { Accepting, Rejecting, SchedulerStoppedAfterTheDialog };
  for (const Queue queue : {Queue::Accepting, Queue::Rejecting, Queue::SchedulerStoppedAfterTheDialog}) {
    SCOPED_TRACE(static_cast<int>(queue));
    // The first round uses the scheduler from the fixture; each later one gets a new one, so no
    // job or changed queue state carries over.
    if (queue != Queue::Accepting) {
      TearDown();
      SetUp();
    }
    if (queue == Queue::Rejecting) {
      // The scheduler keeps running here and only the queue refuses, unlike in the third case,
      // where nobody answers.
      ASSERT_TRUE(scheduler_->command("cupsreject", {kQueue}));
    }
    ui::QtPrintingService printing;
    bool refused = false;
    std::string reason;
    const QString name = onNextModal(
        [&] {
          // Caught here so that the exception does not pass through the modal helper, and the
          // outcome can be checked after it returns.
          try {
            printing.print(nullptr, reports::prepare(reports::notePageTemplate()));
          } catch (const ui::PrintError& failure) {
            refused = true;
            reason = failure.what();
          }
        },
        [&](QWidget* dialog) {
          // Stopped while the dialog is already open, so the queue was there to be offered and the
          // failure comes only when the job is handed over.
          if (queue == Queue::SchedulerStoppedAfterTheDialog) scheduler_->stop();
          static_cast<QDialog*>(dialog)->accept();
        });
    EXPECT_EQ(name, "dlgStampa");
    EXPECT_EQ(refused, queue != Queue::Accepting) << reason;
    if (refused) {
      EXPECT_NE(reason.find("Ufficio"), std::string::npos) << reason;
    }
    // A stopped scheduler cannot be asked for its jobs. In the accepting case the job is still
    // listed, as the halted queue holds it.
    if (queue != Queue::SchedulerStoppedAfterTheDialog) {
      EXPECT_EQ(scheduler_->jobTitles(), queue == Queue::Accepting ? QStringList{"Nota Spese"} : QStringList{});
    }
  }
}

}  // namespace
}  // namespace quarvesto::testing
