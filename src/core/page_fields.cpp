/*
 * Pairs the text of each record field with the name of its window field, walking kFields so that
 * the result keeps the record's order. Both overloads share one template and differ only in the
 * members they leave out.
 */
#include "page_fields.hpp"

#include <algorithm>
#include <span>

namespace quarvesto {

namespace {

template <class Record>
PageFields printed(const Record& record, std::span<std::string Record::*const> leftOut) {
  PageFields fields;
  for (const auto& f : Record::kFields)
    if (std::find(leftOut.begin(), leftOut.end(), f.member) == leftOut.end())
      fields.emplace_back(std::string("txt").append(f.name), record.*(f.member));
  return fields;
}

using E = TSchedaDipendente;
// Matched by member pointer, so field names play no part in the exclusion.
constexpr std::string E::*kAttachments[] = {&E::File01, &E::File02, &E::File03, &E::Desc01, &E::Desc02, &E::Desc03};

}  // namespace

PageFields pageFields(const TSchedaNota& note) {
  return printed<TSchedaNota>(note, {});
}

PageFields pageFields(const TSchedaDipendente& sheet) {
  return printed<TSchedaDipendente>(sheet, kAttachments);
}

}  // namespace quarvesto
