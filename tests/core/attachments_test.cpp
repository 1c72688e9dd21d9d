/*
 * Checks how an attachment's name becomes a file in Documenti_Allegati and how a file is copied
 * there. A chosen name is first made storable, and if that changed it, numbered when it would meet
 * a file already there. The name in a slot then becomes a path, or none when it would lead out of
 * the folder. The copy obeys the same rule, and a failed one leaves what was there.
 */
#include "core/attachments.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "core/io_error.hpp"
#include "core/text.hpp"
#include "support/file_size_limit.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto {
namespace {

using testing::LimitedOutcome;
using testing::readBytes;
using testing::TempFolder;
using testing::underFileSizeLimit;
using testing::writeBytes;

TEST(Attachments, NamesStayInTheAttachmentsFolder) {
  const ProgramFolder folder("/programma");
  struct Case {
    std::string_view slot;
    std::optional<std::filesystem::path> path;
  };
  // Spaces around the name are dropped before it is judged, so " .. " is refused like "..", while
  // "..contratto" is an ordinary name. A backslash is refused like a slash, although Linux allows
  // it in names.
  const Case cases[] = {
      {"contratto.pdf", "/programma/Documenti_Allegati/contratto.pdf"},
      {"  busta paga.pdf ", "/programma/Documenti_Allegati/busta paga.pdf"},
      {"..contratto", "/programma/Documenti_Allegati/..contratto"},
      {"../x", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"a\\b", std::nullopt},
      {"..\\x", std::nullopt},
      {"sub/file.pdf", std::nullopt},
      {".", std::nullopt},
      {"..", std::nullopt},
      {" .. ", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(attachmentPath(folder, c.slot), c.path) << '"' << c.slot << '"';
}

TEST(Attachments, AChosenNameIsKeptAsTheSlotCanHoldIt) {
  const std::string longStem(260, 'a');
  struct Case {
    std::string chosen;
    std::string kept;
  };
  // Cyrillic is written in Latin letters, while the two Chinese characters and the backslash
  // become one "_" each. The limit is 250 characters and spares the extension: 246 + ".pdf". It
  // counts characters, not bytes: "è" takes two bytes in UTF-8, yet 249 more letters fit after it.
  const Case cases[] = {
      {"contratto.pdf", "contratto.pdf"},
      {"LEGGIMI", "LEGGIMI"},
      {"Società €uro è.pdf", "Società €uro è.pdf"},
      {"документ.pdf", "dokument.pdf"},
      {"Щука Юрій.txt", "Shchuka Jurij.txt"},
      {"报告 2024.docx", "__ 2024.docx"},
      {"a\\b.pdf", "a_b.pdf"},
      {" busta paga.pdf ", "busta paga.pdf"},
      {longStem + ".pdf", std::string(246, 'a') + ".pdf"},
      {longStem, std::string(250, 'a')},
      {"è" + std::string(259, 'x'), "è" + std::string(249, 'x')},
  };
  for (const auto& c : cases) {
    const std::string kept = storableAttachmentName(c.chosen);
    EXPECT_EQ(kept, c.kept) << c.chosen;
    // What the record gives back is the name itself.
    EXPECT_EQ(text::fromCp1252(text::toCp1252(kept)), kept) << c.chosen;
  }
}

// A name made for the archive never meets another file, whatever the folder
// holds; a file's own name may (the dialog then asks before replacing).
TEST(Attachments, ANameMadeForTheArchiveIsOneNoFileHas) {
  TempFolder temp;
  const ProgramFolder folder(temp.path());
  std::filesystem::create_directories(folder.attachmentsFolder());
  const std::string longStem(260, 'a');
  const std::string cut = std::string(246, 'a');
  for (const char* present : {"__.pdf", "__-2.pdf", "dokument.pdf", "contratto.pdf", "aaa"})
    writeBytes(folder.attachmentsFolder() / present, "x");
  // A link to nothing still takes up its name, though exists() would follow it and find no file.
  // So the long name needs "-2", and its stem shrinks to 244 to keep 244 + 6 = 250 characters.
  std::filesystem::create_symlink("altrove", folder.attachmentsFolder() / (cut + ".pdf"));
  struct Case {
    std::string chosen;
    AttachmentName name;
  };
  // own tells whether the name is the chosen one, unchanged. Such a name stays even if taken, as
  // contratto.pdf does; a changed one counts on past "__.pdf" and "__-2.pdf" to "__-3.pdf".
  const Case cases[] = {
      {"contratto.pdf", {"contratto.pdf", true}},
      {"nuovo.pdf", {"nuovo.pdf", true}},
      {"报告.pdf", {"__-3.pdf", false}},
      {"документ.pdf", {"dokument-2.pdf", false}},
      {"контракт.pdf", {"kontrakt.pdf", false}},
      {longStem + ".pdf", {std::string(244, 'a') + "-2.pdf", false}},
      {"a" + std::string(252, 'x'), {"a" + std::string(249, 'x'), false}},
  };
  for (const Case& c : cases) {
    const AttachmentName name = attachmentNameFor(folder, c.chosen);
    EXPECT_EQ(name.name, c.name.name) << c.chosen;
    EXPECT_EQ(name.own, c.name.own) << c.chosen;
    EXPECT_LE(text::length(name.name), 250u) << c.chosen;
  }
}

// A link is followed to its end: the slot has a file only when the end lies
// in Documenti_Allegati (or nowhere yet, as a file not attached any more).
TEST(Attachments, ALinkLeadingOutOfTheFolderHasNoFile) {
  TempFolder temp;
  const ProgramFolder folder(temp / "programma");
  const std::filesystem::path attached = folder.attachmentsFolder();
  std::filesystem::create_directories(attached);
  writeBytes(attached / "contratto.pdf", "contratto");
  writeBytes(temp / "fuori.pdf", "fuori");
  struct Case {
    std::string name;
    std::filesystem::path target;  // empty: a plain file or none
    AttachmentPlace place;
  };
  // Relative targets start from Documenti_Allegati: ../../fuori.pdf climbs past programma to the
  // temporary folder. A link to "." ends at the folder itself, not in it, and the two rings have
  // no end, so they count as outside. futuro.pdf does not exist but would lie inside.
  const Case cases[] = {
      {"contratto.pdf", {}, AttachmentPlace::Inside},
      {"mancante.pdf", {}, AttachmentPlace::Inside},
      {"copia.pdf", "contratto.pdf", AttachmentPlace::Inside},
      {"copia_assoluta.pdf", attached / "contratto.pdf", AttachmentPlace::Inside},
      {"passwd", "/etc/passwd", AttachmentPlace::LinkOutside},
      {"su.pdf", "../../fuori.pdf", AttachmentPlace::LinkOutside},
      {"a_catena.pdf", "su.pdf", AttachmentPlace::LinkOutside},
      {"sospeso.pdf", "/nessuna/parte.pdf", AttachmentPlace::LinkOutside},
      {"sospeso_dentro.pdf", "futuro.pdf", AttachmentPlace::Inside},
      {"cartella", ".", AttachmentPlace::LinkOutside},
      {"anello1", "anello2", AttachmentPlace::LinkOutside},
      {"anello2", "anello1", AttachmentPlace::LinkOutside},
  };
  for (const Case& c : cases)
    if (!c.target.empty()) std::filesystem::create_symlink(c.target, attached / c.name);
  for (const Case& c : cases) {
    EXPECT_EQ(attachmentPlace(folder, c.name), c.place) << c.name;
    EXPECT_EQ(attachmentPath(folder, c.name).has_value(), c.place == AttachmentPlace::Inside) << c.name;
  }
}

// Every byte value, and more than one piece of the copy.
std::string binaryContent() {
  std::string bytes;
  // 7 and 256 have no common factor, so 256 steps in a row give each byte value once: 0, 7, 14 and
  // so on, and after 252 comes 3.
  for (int i = 0; i < 200'000; ++i) bytes.push_back(static_cast<char>(i * 7 % 256));
  return bytes;
}

class CopyAttachment : public ::testing::Test {
 protected:
  std::filesystem::path attached(const std::string& name) const { return folder.attachmentsFolder() / name; }
  // Lists whatever is in the folder, temporary files too, which is how the tests see that a copy
  // left none. The order is the file system's, which does not matter where a single name is
  // expected.
  std::vector<std::string> attachedNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.attachmentsFolder()))
      names.push_back(entry.path().filename().string());
    return names;
  }

  // Declared first because folder and source are built from it, and members are built in the order
  // they are declared.
  TempFolder temp;
  const ProgramFolder folder{temp / "programma"};
  const std::filesystem::path source = temp / "contratto.pdf";
};

TEST_F(CopyAttachment, CreatesTheFolderAndCopiesEveryByte) {
  writeBytes(source, binaryContent());
  copyAttachment(folder, source, " contratto.pdf ");
  EXPECT_TRUE(readBytes(attached("contratto.pdf")) == binaryContent());
  EXPECT_TRUE(readBytes(source) == binaryContent());
  EXPECT_EQ(attachedNames(), std::vector<std::string>{"contratto.pdf"});
}

TEST_F(CopyAttachment, ReplacesTheFileOfTheSameNameAndCopiesAFileOntoItself) {
  std::filesystem::create_directories(folder.attachmentsFolder());
  writeBytes(attached("contratto.pdf"), "vecchio contratto");
  writeBytes(source, "nuovo");
  copyAttachment(folder, source, "contratto.pdf");
  EXPECT_EQ(readBytes(attached("contratto.pdf")), "nuovo");

  // Source and target are the same file here: opening the target to write over it would empty it
  // before it was read.
  copyAttachment(folder, attached("contratto.pdf"), "contratto.pdf");
  EXPECT_EQ(readBytes(attached("contratto.pdf")), "nuovo");
  EXPECT_EQ(attachedNames(), std::vector<std::string>{"contratto.pdf"});
}

TEST_F(CopyAttachment, AFailedCopyLeavesTheFileAlreadyThereAsItWas) {
  std::filesystem::create_directories(folder.attachmentsFolder());
  writeBytes(attached("contratto.pdf"), "vecchio contratto");
  writeBytes(source, binaryContent());
  // A source that cannot be read, one that is a folder, and a disk that fills up half way.
  EXPECT_THROW(copyAttachment(folder, temp / "mancante.pdf", "contratto.pdf"), IoError);
  EXPECT_THROW(copyAttachment(folder, temp.path(), "contratto.pdf"), IoError);
  // The source is 200000 bytes, so a limit of 100000 stops the copy after it has begun.
  EXPECT_EQ(underFileSizeLimit(100'000, [&] { copyAttachment(folder, source, "contratto.pdf"); }),
            LimitedOutcome::FailedWithIoError);
  EXPECT_EQ(readBytes(attached("contratto.pdf")), "vecchio contratto");
  EXPECT_EQ(attachedNames(), std::vector<std::string>{"contratto.pdf"}) << "no temporary file is left";
}

// A pipe chosen as the file to attach is refused at once, without waiting
// for a writer to come; the copy runs in a child process that the alarm ends
// if it waits.
TEST_F(CopyAttachment, APipeIsRefusedWithoutWaiting) {
  ASSERT_EQ(::mkfifo(source.c_str(), 0666), 0);
  // The child exits with 0 when the copy raises IoError and with 1 when it returns; the alarm ends
  // it by a signal, which ExitedWithCode does not accept.
  EXPECT_EXIT(
      {
        ::alarm(30);
        try {
          copyAttachment(folder, source, "contratto.pdf");
        } catch (const IoError&) {
          std::_Exit(0);
        }
        std::_Exit(1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_FALSE(std::filesystem::exists(attached("contratto.pdf")));
}

// The copy goes through a temporary file beside the target: a name near the
// system's 255 bytes must still be copied.
TEST_F(CopyAttachment, ANameOf250BytesIsCopied) {
  writeBytes(source, "contenuto");
  // 246 + 4 = 250 bytes leave five before the limit, so a temporary name made by adding more than
  // that to this one could not be created.
  const std::string longest = std::string(246, 'c') + ".pdf";
  copyAttachment(folder, source, longest);
  EXPECT_EQ(readBytes(attached(longest)), "contenuto");
  EXPECT_EQ(attachedNames(), std::vector<std::string>{longest});
}

TEST_F(CopyAttachment, ANameLeadingOutOfTheFolderIsRefused) {
  writeBytes(source, "contenuto");
  // Joining an absolute path to a folder's discards the folder, so without the check this name
  // would write to fuori.pdf in the temporary folder.
  const std::string outside = (temp / "fuori.pdf").string();
  for (const std::string& name :
       {std::string("../fuori.pdf"), std::string(".."), outside, std::string("a\\b.pdf"), std::string()})
    EXPECT_THROW(copyAttachment(folder, source, name), IoError) << name;
  EXPECT_FALSE(std::filesystem::exists(temp / "programma" / "fuori.pdf"));
  EXPECT_FALSE(std::filesystem::exists(outside));
  // The name is judged before anything is created, so not even the folder is made.
  EXPECT_FALSE(std::filesystem::exists(folder.attachmentsFolder()));
}

TEST_F(CopyAttachment, AFolderThatCannotBeMadeIsAnIoError) {
  // A plain file stands where the program folder should be, so Documenti_Allegati cannot be
  // created; the caller must meet the same IoError as for a copy that fails.
  writeBytes(temp / "programma", "un file dove andrebbe la cartella");
  writeBytes(source, "contenuto");
  EXPECT_THROW(copyAttachment(folder, source, "contratto.pdf"), IoError);
}

}  // namespace
}  // namespace quarvesto
