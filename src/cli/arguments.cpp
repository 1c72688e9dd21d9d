/*
 * Keeps the words not yet taken in `words_`, and each take method erases what it returns. Commands
 * therefore take flags and options first, then words, and finish with expectNoMore(), which sees
 * just what nobody claimed.
 */
#include "arguments.hpp"

#include <algorithm>

#include "cli_error.hpp"

namespace quarvesto::cli {

namespace {
// "--" alone counts as an option, while "-" and "-5" are plain words.
bool isOption(const std::string& word) {
  return word.size() > 1 && word.starts_with("--");
}
}  // namespace

bool Arguments::contains(std::string_view word) const {
  return std::find(words_.begin(), words_.end(), word) != words_.end();
}

// One occurrence goes per call, so a flag given twice leaves its second copy for rejectOptions().
bool Arguments::takeFlag(std::string_view flag) {
  const auto it = std::find(words_.begin(), words_.end(), flag);
  if (it == words_.end()) return false;
  words_.erase(it);
  return true;
}

// The next word is the value whatever it looks like: "--out --json" yields "--json".
std::optional<std::string> Arguments::takeOption(std::string_view name) {
  const auto it = std::find(words_.begin(), words_.end(), name);
  if (it == words_.end()) return std::nullopt;
  if (it + 1 == words_.end()) throw usageError("manca il valore di " + std::string(name));
  std::string value = *(it + 1);
  words_.erase(it, it + 2);
  return value;
}

std::optional<std::string> Arguments::takeWord() {
  const auto it = std::find_if(words_.begin(), words_.end(), [](const std::string& w) { return !isOption(w); });
  if (it == words_.end()) return std::nullopt;
  std::string word = *it;
  words_.erase(it);
  return word;
}

std::string Arguments::requireWord(std::string_view what) {
  auto word = takeWord();
  if (word) return *word;
  rejectOptions();
  throw usageError("manca " + std::string(what));
}

void Arguments::expectNoMore() const {
  rejectOptions();
  if (!words_.empty()) throw usageError("argomento non previsto: " + words_.front());
}

void Arguments::rejectOptions(const std::string& usage) const {
  const auto option = std::find_if(words_.begin(), words_.end(), isOption);
  if (option != words_.end()) throw usageError("opzione sconosciuta: " + *option, usage);
}

void Arguments::missingCommand(const std::string& usage) const {
  rejectOptions(usage);
  throw usageError("manca il comando", usage);
}

}  // namespace quarvesto::cli
