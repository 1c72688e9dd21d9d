#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "cli_error.hpp"
#include "core/record.hpp"
#include "input_file.hpp"
#include "json_error.hpp"
#include "json_input.hpp"
#include "record_json.hpp"
#include "terminal_text.hpp"

namespace quarvesto::cli {

// A name or a number from the input as it may appear in a message: control
// characters made harmless and cut to 60 characters.
std::string shownName(const std::string& name);
// Whether a value holds a control character (U+0000 to U+001F, U+007F to
// U+009F), which no field of the windows can.
bool hasControlCharacter(const std::string& value);

// Reads the JSON list of `add`, [ {"Campo": "testo", ...}, ... ], one event at
// a time: each record is handed to `take` as soon as its object closes, so an
// input of any size is read in the memory of one record. Anything but that
// shape (a value that is not text, a repeated or unknown key, a control
// character, text after the list) raises a usage error naming the element.
template <class Record>
class RecordListReader final : public nlohmann::json_sax<nlohmann::json> {
 public:
  using Take = std::function<void(Record& record, std::size_t index)>;

  explicit RecordListReader(Take take) : take_(std::move(take)) {}

  // Reads the input from its start; returns how many records were read.
  std::size_t read(InputFile& in) {
    in_ = &in;
    in.rewind();
    JsonInput bytes([&in](std::span<char> block) { return in.read(block); });
    try {
      nlohmann::json::sax_parse(bytes.begin(), bytes.end(), this, nlohmann::json::input_format_t::json, true, false);
    } catch (const JsonInput::TextTooLong&) {
      textTooLong();
    }
    // The parser takes a NUL byte for the end of the text: whatever follows
    // it is still unread.
    if (!bytes.readToEnd()) fail("dopo l'elenco c'è altro testo (un byte nullo)");
    return index_;
  }

  bool null() override { return scalar(); }
  bool boolean(bool) override { return scalar(); }
  bool number_integer(number_integer_t) override { return scalar(); }
  bool number_unsigned(number_unsigned_t) override { return scalar(); }
  bool number_float(number_float_t, const string_t&) override { return scalar(); }
  bool binary(binary_t&) override { return scalar(); }

  bool string(string_t& value) override {
    valueNext_ = false;
    if (depth_ != kInRecord) return scalar();
    if (field_ == kPosition || field_ == kUnknown) return true;
    if (hasControlCharacter(value))
      fail(where() + ", il campo " + std::string(Record::kFields[field_].name) + " contiene un carattere di controllo");
    record_.*(Record::kFields[field_].member) = std::move(value);
    return true;
  }

  bool start_object(std::size_t) override {
    if (depth_ == kInRecord) nested();
    if (depth_ == kTop) notAList();
    depth_ = kInRecord;
    for (const auto& field : Record::kFields) (record_.*(field.member)).clear();  // keeps the strings' storage
    seen_.assign(Record::kFields.size(), false);
    return true;
  }

  bool key(string_t& name) override {
    valueNext_ = true;
    if (name == kPositionKey) {
      field_ = kPosition;
      return true;
    }
    const auto* found = findField<Record>(name);
    if (!found) {
      unknownKey_ = shownName(name);
      if (unknown_.size() < kUnknownShown) unknown_.push_back(unknownKey_);
      ++unknownCount_;
      field_ = kUnknown;  // its value is skipped: the record is refused when it closes
      return true;
    }
    field_ = static_cast<std::size_t>(found - Record::kFields.data());
    if (seen_[field_]) fail(where() + ", il campo " + std::string(found->name) + " è ripetuto");
    seen_[field_] = true;
    return true;
  }

  bool end_object() override {
    if (unknownCount_ > 0) unknownKeys();
    take_(record_, index_);
    ++index_;
    depth_ = kInList;
    return true;
  }

  bool start_array(std::size_t) override {
    if (depth_ == kInRecord) nested();
    if (depth_ == kInList) notAnObject();
    depth_ = kInList;
    return true;
  }

  bool end_array() override {
    depth_ = kDone;
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
    fail((depth_ == kInRecord ? where() + ", " : std::string()) + placeInInput(*in_, position) + ": " +
         jsonErrorText(error));
  }

 private:
  enum Depth { kTop, kInList, kInRecord, kDone };
  // What field_ holds for the keys that are not fields.
  static constexpr std::size_t kPosition = static_cast<std::size_t>(-1);
  static constexpr std::size_t kUnknown = static_cast<std::size_t>(-2);
  static constexpr std::size_t kUnknownShown = 5;

  [[noreturn]] static void fail(const std::string& message) { throw usageError("JSON non valido: " + message); }
  std::string where() const { return "elemento " + std::to_string(index_ + 1); }
  [[noreturn]] void notAList() const { fail("serve un elenco di schede [ {...}, ... ]"); }
  [[noreturn]] void notAnObject() const { fail(where() + " non è un oggetto"); }
  [[noreturn]] void unknownKeys() const {
    std::string names;
    for (const auto& name : unknown_) names += (names.empty() ? "" : ", ") + name;
    if (unknownCount_ > unknown_.size()) names += " e altri " + std::to_string(unknownCount_ - unknown_.size());
    fail(where() + ", campi sconosciuti: " + names);
  }
  [[noreturn]] void nested() const {
    if (field_ == kUnknown) unknownKeys();
    if (field_ == kPosition) fail(where() + ", il campo " + std::string(kPositionKey) + " non è un numero");
    fail(where() + ", il campo " + std::string(Record::kFields[field_].name) + " non è un testo");
  }

  // A text beyond what JsonInput lets the parser hold, told as what stands
  // where it does.
  [[noreturn]] void textTooLong() const {
    const std::string tooLong = "un testo di oltre " + std::to_string(JsonInput::kLongestText / 1024) + " KiB";
    if (depth_ == kTop) notAList();
    if (depth_ == kInList) notAnObject();
    if (depth_ == kDone) fail("dopo l'elenco c'è altro testo");
    if (!valueNext_) fail(where() + ", una chiave è " + tooLong);
    if (field_ == kPosition) fail(where() + ", il campo " + std::string(kPositionKey) + " ha " + tooLong);
    if (field_ == kUnknown) fail(where() + ", il campo sconosciuto " + unknownKey_ + " ha " + tooLong);
    const auto& field = Record::kFields[field_];
    fail(where() + ", il campo " + std::string(field.name) + " ha " + tooLong + " (ne tiene al massimo " +
         std::to_string(field.capacity) + " caratteri)");
  }

  bool scalar() {
    valueNext_ = false;
    if (depth_ == kTop) notAList();
    if (depth_ == kInList) notAnObject();
    if (field_ != kPosition && field_ != kUnknown) nested();
    return true;
  }

  Take take_;
  InputFile* in_ = nullptr;
  Depth depth_ = kTop;
  std::size_t index_ = 0;
  Record record_;
  std::size_t field_ = kPosition;
  std::vector<bool> seen_;
  std::vector<std::string> unknown_;
  std::size_t unknownCount_ = 0;
  // The last unknown key, as a message shows it.
  std::string unknownKey_;
  // Whether a key was read and its value is next.
  bool valueNext_ = false;
};

}  // namespace quarvesto::cli
