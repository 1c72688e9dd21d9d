/*
 * Checks how a command string becomes the URL handed to the shell: surrounding quotes are dropped,
 * paths become file URLs, and web and mail addresses keep their scheme. A recording shell stands
 * in for the desktop, so nothing is really opened.
 */
#include "ui/open_url.hpp"

#include <gtest/gtest.h>

#include "test_services.hpp"

namespace quarvesto {
namespace {

struct Hand {
  const char* command;
  QUrl expected;
};

TEST(TMiscOpen, HandsPathsAsFilesAndAddressesAsTheyAre) {
  const Hand kHands[] = {
      {"\"/path with blanks/Guida.pdf\"", QUrl::fromLocalFile("/path with blanks/Guida.pdf")},
      {"/opt/Quarvesto/Note_Spese.xls", QUrl::fromLocalFile("/opt/Quarvesto/Note_Spese.xls")},
      {"\"/opt/Quarvesto/Documenti_Allegati\"", QUrl::fromLocalFile("/opt/Quarvesto/Documenti_Allegati")},
      {"https://www.quarvesto.it", QUrl("https://www.quarvesto.it")},
      {"http://www.quarvesto.it/contatti", QUrl("http://www.quarvesto.it/contatti")},
      {"\"mailto:mario.rossi@example.it\"", QUrl("mailto:mario.rossi@example.it")},
  };
  // A new shell for each row keeps the count at one. The ASSERT on it also guards front(), which
  // must not be called on an empty list.
  for (const Hand& hand : kHands) {
    testing::RecordingShell shell;
    TMisc::Open(shell, QString::fromUtf8(hand.command));
    ASSERT_EQ(shell.opened.size(), 1u) << hand.command;
    EXPECT_EQ(shell.opened.front(), hand.expected) << hand.command;
  }
}

TEST(TMiscOpen, MailLinkKeepsItsUnencodedSubjectAndBody) {
  testing::RecordingShell shell;
  TMisc::Open(shell, QStringLiteral("\"mailto:info@quarvesto.it?subject=Software Quarvesto&body=Salve, desidererei "
                                    "avere le seguenti informazioni sul software in oggetto:\""));
  ASSERT_EQ(shell.opened.size(), 1u);
  const QUrl& url = shell.opened.front();
  EXPECT_TRUE(url.isValid());
  EXPECT_EQ(url.scheme(), "mailto");
  // A mailto URL has no host part, so the whole address is its path.
  EXPECT_EQ(url.path(), "info@quarvesto.it");
  // Full decoding turns encoded blanks back into plain ones, so the check does not depend on how
  // QUrl stores them.
  EXPECT_EQ(
      url.query(QUrl::FullyDecoded),
      "subject=Software Quarvesto&body=Salve, desidererei avere le seguenti informazioni sul software in oggetto:");
}

}  // namespace
}  // namespace quarvesto
