/*
 * Checks the text ui::accessMessage makes from a general message and the exception behind a
 * failure. A table crosses two folder layouts with an archive error and a password store error,
 * and adds one failure that concerns no file. The data folder is state shared by the whole
 * program, so it is set before each call and put back at the end.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "app/login/messages.hpp"
#include "core/crypt.hpp"
#include "core/io_error.hpp"
#include "ui/access_failure.hpp"
#include "ui/archive_messages.hpp"

namespace quarvesto::testing {
namespace {

// A failure's message sends the user to the folder that holds the data and
// names the file that could not be reached, with why.
TEST(AccessMessage, NamesTheDataFolderWhereItIsNotTheProgramsAndAlwaysTheFile) {
  const QString access = QString::fromUtf8(archive_messages::kAccess);
  const QString change = QString::fromUtf8(password_messages::kChangeError);
  // With one path, data and program share a folder; with two, the first holds the data and the
  // second the program.
  const ProgramFolder beside("/opt/quarvesto");
  const ProgramFolder elsewhere("/srv/Contabilità", "/opt/quarvesto");
  // The error number supplies the last part of the text: EACCES reads "permesso negato", EROFS "il
  // disco è in sola lettura". The path shown comes from the error, which is why the cases with the
  // data in /opt/quarvesto still name a file under /srv.
  const IoError archive("impossibile aprire l'archivio", "/srv/Contabilità/2026.nsd", EACCES);
  const IoError store("impossibile scrivere il file", "/srv/Contabilità/unins000.dll", EROFS);
  const crypt::DecodeError damaged("valore non valido");
  // Folders and failures are held by reference, so the locals above must outlive the table. A copy
  // of the failure as std::exception would also lose its real type, and with it the path and the
  // reason.
  const struct {
    const ProgramFolder& folder;
    QString message;
    const std::exception& failure;
    QString shown;
  } kCases[] = {
      {beside, access, archive,
       access + QStringLiteral("\n\r\n\rimpossibile aprire l'archivio: /srv/Contabilità/2026.nsd: permesso negato")},
      {elsewhere, access, archive,
       QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
                      "privilegi di scrittura nella cartella dei dati /srv/Contabilità.\n\r\n\rimpossibile aprire "
                      "l'archivio: /srv/Contabilità/2026.nsd: permesso negato")},
      {beside, change, store,
       change + QStringLiteral("\n\r\n\rimpossibile scrivere il file: /srv/Contabilità/unins000.dll: il disco è in "
                               "sola lettura")},
      {elsewhere, change, store,
       QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della password. "
                      "Accertarsi di possedere i privilegi di scrittura nella cartella dei dati /srv/Contabilità."
                      "\n\r\n\rimpossibile scrivere il file: /srv/Contabilità/unins000.dll: il disco è in sola "
                      "lettura")},
      // A damaged value is no file that could not be reached: nothing is added.
      {beside, change, damaged, change},
  };
  for (const auto& c : kCases) {
    ui::useDataFolder(c.folder);
    EXPECT_EQ(ui::accessMessage(c.message, c.failure), c.shown);
  }
  // Later tests in the same process would otherwise inherit the separate data folder.
  ui::useDataFolder(beside);
}

}  // namespace
}  // namespace quarvesto::testing
