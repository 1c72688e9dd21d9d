#include "core/search.hpp"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "core/search_criteria.hpp"

namespace quarvesto {
namespace {

TSchedaNota sampleNote() {
  TSchedaNota n;
  n.NumNota = "12";
  n.Data = "01/03/2024";
  n.DataPar = "05/03/2024";
  n.Dipendente = "Mario Rossi";
  n.Scopo = "Visita  CLIENTE";
  n.Annotazioni = "Città di Forlì";
  return n;
}

TEST(NoteMatcher, CriteriaInForceMustAllHold) {
  struct Case {
    Criteria criteria;
    std::size_t inForce;
    bool matches;
  };
  const Case cases[] = {
      {{}, 0, true},
      {{{"Dipendente", ""}, {"Scopo", ""}}, 0, true},
      {{{"Dipendente", "rossi"}}, 1, true},
      {{{"Dipendente", "ROSSI"}}, 1, true},
      {{{"Dipendente", "rossi "}}, 1, false},  // sought with its blank
      {{{"Dipendente", " mario"}}, 1, false},
      {{{"Dipendente", "o r"}}, 1, true},
      {{{"DataPar", "/03/2024"}}, 1, true},
      {{{"Data", "2024"}, {"DataPar", "05/"}}, 2, true},
      {{{"Dipendente", "rossi"}, {"Scopo", "gita"}}, 2, false},
      {{{"Scopo", "visita  cliente"}}, 1, true},
      {{{"NumNota", "1"}, {"DataRie", "2024"}}, 2, false},  // an empty field holds nothing
      {{{"Annotazioni", "forlì"}}, 1, true},
      {{{"Annotazioni", "CITTÀ"}}, 1, false},  // only A to Z change case
      // A criterion of blanks only is not in force and counts for no record,
      // not even one whose field holds that run of blanks.
      {{{"Dipendente", "   "}}, 0, true},
      {{{"Dipendente", "bianchi"}, {"Scopo", " "}}, 1, false},
      {{{"Dipendente", "bianchi"}, {"Scopo", "  "}, {"Annotazioni", " "}}, 1, false},
      {{{"Dipendente", "rossi"}, {"Scopo", "  "}}, 1, true},
      {{{"Annotazioni", "€"}}, 1, false},
      {{{"Mezzi", "treno €"}}, 1, true},
      {{{"Mezzi", "Ω"}}, 1, false},  // no stored field can hold it
  };
  TSchedaNota note = sampleNote();
  note.Mezzi = "Treno € 12";
  const std::vector<char> stored = encodeRecord(note);
  for (const auto& c : cases) {
    const NoteMatcher matcher(c.criteria);
    const std::string what = c.criteria.empty() ? "" : c.criteria.front().second;
    EXPECT_EQ(matcher.inForce(), c.inForce);
    EXPECT_EQ(matcher.matches(note), c.matches) << what;
    EXPECT_EQ(matcher.matchesStored(stored), c.matches) << what;
  }
}

// Bytes another program left: blanks and control bytes around the text, a
// length byte beyond the capacity. The stored bytes give the verdict of the
// record as a read decodes it.
TEST(NoteMatcher, StoredBytesGiveTheVerdictOfTheDecodedRecord) {
  std::vector<char> stored = encodeRecord(sampleNote());
  const auto* field = findField<TSchedaNota>("Dipendente");
  const std::string raw = " \t Mario Rossi \x80\x01 ";
  std::fill_n(stored.begin() + static_cast<std::ptrdiff_t>(field->offset), field->capacity + 1, 'x');
  stored[field->offset] = static_cast<char>(255);
  std::copy(raw.begin(), raw.end(), stored.begin() + static_cast<std::ptrdiff_t>(field->offset) + 1);
  const TSchedaNota decoded = decodeRecord<TSchedaNota>(stored);
  for (const std::string sought : {"mario", " mario", "rossi €", "xxx", "x ", "\t", "rossi € ", "€"}) {
    const NoteMatcher matcher({{"Dipendente", sought}});
    EXPECT_EQ(matcher.matchesStored(stored), matcher.matches(decoded)) << sought << " in " << decoded.Dipendente;
  }
}

// The field is looked at sixteen places at a time: a needle is found, in
// either case, wherever it starts and however long the field is, and a
// near miss (first and last letter right, one in between wrong) is not.
TEST(NoteMatcher, FindsTheNeedleAtEveryPlaceOfTheField) {
  const std::string needle = "nota 42";
  const std::string mixedCase = "NoTa 42";
  const std::string nearMiss = "nota_42";
  for (std::size_t length = needle.size(); length <= 70; ++length) {
    for (std::size_t start = 0; start + needle.size() <= length; ++start) {
      TSchedaNota note;
      for (const auto& [placed, found] : {std::pair{mixedCase, true}, std::pair{nearMiss, false}}) {
        note.Annotazioni = std::string(length, 'n');
        note.Annotazioni.replace(start, placed.size(), placed);
        const NoteMatcher matcher({{"Annotazioni", needle}});
        EXPECT_EQ(matcher.matches(note), found) << note.Annotazioni;
        EXPECT_EQ(matcher.matchesStored(encodeRecord(note)), found) << note.Annotazioni;
      }
    }
  }
}

TEST(EmployeeMatcher, MatchesTheEmployeeFields) {
  TSchedaDipendente e;
  e.Dipendente = "Rossi Mario";
  e.DataNasc = "10/12/1975";
  e.Disponibilita = "Trasferte";
  const Criteria born1975 = {{"DataNasc", "1975"}, {"Dipendente", "ross"}};
  EXPECT_TRUE(EmployeeMatcher(born1975).matches(e));
  const Criteria elsewhere = {{"DataNasc", "1975"}, {"Disponibilita", "no"}};
  EXPECT_FALSE(EmployeeMatcher(elsewhere).matches(e));
}

TEST(Matcher, UnknownFieldIsRejected) {
  EXPECT_THROW(NoteMatcher(Criteria{{"Cel", "333"}}), std::invalid_argument);  // an employee field
  EXPECT_THROW(EmployeeMatcher(Criteria{{"TelCel", ""}}), std::invalid_argument);
  EXPECT_THROW(NoteMatcher(Criteria{{"dipendente", "rossi"}}), std::invalid_argument);
}

template <class Record, std::size_t Count>
void expectDistinctFieldsOf(const std::array<std::string_view, Count>& names) {
  std::set<std::string_view> distinct;
  for (const auto name : names) {
    EXPECT_NE(findField<Record>(name), nullptr) << name;
    distinct.insert(name);
  }
  EXPECT_EQ(distinct.size(), Count);
}

TEST(SearchCriteria, EachNamesADistinctFieldOfItsRecord) {
  expectDistinctFieldsOf<TSchedaNota>(kNoteCriteria);
  expectDistinctFieldsOf<TSchedaDipendente>(kEmployeeCriteria);
}

}  // namespace
}  // namespace quarvesto
