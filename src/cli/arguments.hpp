#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvesto::cli {

// The words of a command line, taken one by one by the command that reads them.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  bool empty() const { return words_.empty(); }
  bool contains(std::string_view word) const;
  // Removes a flag wherever it stands.
  bool takeFlag(std::string_view flag);
  // Removes "--name VALUE" wherever it stands; a missing value is a usage error.
  std::optional<std::string> takeOption(std::string_view name);
  // The next word that is not an option (a lone "-" counts as a word).
  std::optional<std::string> takeWord();
  // A missing word is a usage error; so is an option left over, which is named
  // first, as it may be what stood in for the word.
  std::string requireWord(std::string_view what);
  // Anything left over is a usage error, an unknown option before any word.
  void expectNoMore() const;
  // An option left over is a usage error naming it, followed by `usage`.
  void rejectOptions(const std::string& usage = {}) const;
  // Where a command was to follow: an unknown option, else the missing
  // command, as a usage error followed by `usage`.
  [[noreturn]] void missingCommand(const std::string& usage) const;

 private:
  std::vector<std::string> words_;
};

}  // namespace quarvesto::cli
