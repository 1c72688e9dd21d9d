#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_error.hpp"
#include "core/record.hpp"
#include "terminal_text.hpp"

namespace quarvesto::cli {

inline constexpr const char* kPositionKey = "Posizione";

// A record as a JSON object keyed by its field names, plus its 1-based position.
template <class Record>
nlohmann::ordered_json recordToJson(const Record& record, std::size_t position) {
  nlohmann::ordered_json object;
  for (const auto& f : Record::kFields) object[std::string(f.name)] = record.*(f.member);
  object[kPositionKey] = position;
  return object;
}

// A record from a JSON object: missing keys are empty, "Posizione" is ignored,
// unknown keys and values that are not text are errors that name them.
template <class Record>
Record recordFromJson(const nlohmann::json& object, std::size_t index) {
  const std::string where = "elemento " + std::to_string(index + 1);
  if (!object.is_object()) throw usageError("JSON non valido: " + where + " non è un oggetto");
  Record record;
  std::vector<std::string> unknown;
  for (const auto& [key, value] : object.items()) {
    if (key == kPositionKey) continue;
    const auto* field = findField<Record>(key);
    if (!field) {
      unknown.push_back(key);
      continue;
    }
    if (!value.is_string())
      throw usageError("JSON non valido: " + where + ", il campo " + terminalSafe(key) + " non è un testo");
    record.*(field->member) = value.template get<std::string>();
  }
  if (!unknown.empty()) {
    std::string names;
    for (const auto& name : unknown) names += (names.empty() ? "" : ", ") + terminalSafe(name);
    throw usageError("JSON non valido: " + where + ", campi sconosciuti: " + names);
  }
  return record;
}

}  // namespace quarvesto::cli
