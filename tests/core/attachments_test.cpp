#include "core/attachments.hpp"

#include <gtest/gtest.h>

namespace quarvesto {
namespace {

TEST(Attachments, NamesStayInTheAttachmentsFolder) {
  const ProgramFolder folder("/programma");
  struct Case {
    std::string_view slot;
    std::optional<std::filesystem::path> path;
  };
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

}  // namespace
}  // namespace quarvesto
