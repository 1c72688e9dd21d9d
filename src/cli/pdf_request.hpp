#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// What quarvesto-cli asks of the PDF program (quarvesto-pdf) for one file.
// The PDF program is the only part of the command line that needs Qt, so it is
// a program of its own: the tool starts without loading Qt for every other
// command.
namespace quarvesto::cli {

// A request that does not arrive whole or in its own form.
class PdfRequestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PdfRequest {
  enum class Page { Note, List, Employee };

  Page page = Page::Note;
  std::filesystem::path out{};
  // Note and employee sheet: the window's text fields ("txtNumNota") and their texts.
  std::vector<std::pair<std::string, std::string>> fields{};
  // Employee sheet: the photo file; the placeholder portrait when it cannot be read.
  std::filesystem::path photo{};
  // List: its title and lines.
  std::string title{};
  std::vector<std::string> lines{};
  // Shown on a terminal once the file is written; empty for none.
  std::string progress{};
};

// Requests travel as length-prefixed byte strings ("5:hello"), so every text
// and file name arrives exactly as it was sent.
std::string encodeRequest(const PdfRequest& request);
// The next request of the stream; nullopt at its end. Raises std::runtime_error
// on a damaged stream.
std::optional<PdfRequest> readRequest(std::istream& in);

}  // namespace quarvesto::cli
