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
  std::string requireWord(std::string_view what);
  // Anything left over is a usage error.
  void expectNoMore() const;

 private:
  std::vector<std::string> words_;
};

}  // namespace quarvesto::cli
