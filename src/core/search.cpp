#include "search.hpp"

#include <stdexcept>

#include "text.hpp"

namespace quarvesto {

template <class Record>
RecordMatcher<Record>::RecordMatcher(const Criteria& criteria) {
  for (const auto& [fieldName, typed] : criteria) {
    const FieldSpec<Record>* field = findField<Record>(fieldName);
    if (field == nullptr) throw std::invalid_argument("unknown record field: " + fieldName);
    // A criterion of blanks only is not in force and takes no part in the match.
    if (text::trim(typed).empty()) continue;
    needles_.emplace_back(field->member, text::lower(typed));
  }
}

template <class Record>
bool RecordMatcher<Record>::matches(const Record& record) const {
  for (const auto& [member, needle] : needles_)
    if (text::lower(record.*member).find(needle) == std::string::npos) return false;
  return true;
}

template <class Record>
std::vector<std::string Record::*> RecordMatcher<Record>::fields() const {
  std::vector<std::string Record::*> members;
  for (const auto& needle : needles_) members.push_back(needle.first);
  return members;
}

template class RecordMatcher<TSchedaNota>;
template class RecordMatcher<TSchedaDipendente>;

}  // namespace quarvesto
