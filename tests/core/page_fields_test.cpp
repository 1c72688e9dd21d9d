#include "core/page_fields.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quarvesto {
namespace {

// A record whose every field holds its own name, blanks around it.
template <class Record>
Record named() {
  Record record;
  for (const auto& f : Record::kFields) record.*(f.member) = " " + std::string(f.name) + "\t";
  return record;
}

template <class Record>
void expectPrinted(const PageFields& fields, std::size_t printed) {
  ASSERT_EQ(fields.size(), printed);
  std::size_t at = 0;
  for (const auto& f : Record::kFields) {
    const std::string name(f.name);
    if (name.starts_with("File") || name.starts_with("Desc")) continue;
    ASSERT_LT(at, fields.size());
    // In the order of the record, named as the window names the field, the text as it stands.
    EXPECT_EQ(fields[at].first, "txt" + name);
    EXPECT_EQ(fields[at].second, " " + name + "\t");
    ++at;
  }
  EXPECT_EQ(at, printed);
}

TEST(PageFields, TheNotePrintsEveryField) {
  expectPrinted<TSchedaNota>(pageFields(named<TSchedaNota>()), 31);
}

TEST(PageFields, TheEmployeeSheetPrintsEveryFieldButTheAttachments) {
  expectPrinted<TSchedaDipendente>(pageFields(named<TSchedaDipendente>()), 25);
}

}  // namespace
}  // namespace quarvesto
