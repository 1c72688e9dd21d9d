#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/page_fields.hpp"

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

// The requests end inside one: the tool that sent them gave up, and says why
// itself.
class PdfRequestCut : public PdfRequestError {
 public:
  PdfRequestCut() : PdfRequestError("richiesta PDF incompleta") {}
};

struct PdfRequest {
  enum class Page { Note, List, Employee };

  Page page = Page::Note;
  std::filesystem::path out{};
  // Note and employee sheet: what the page is filled with.
  PageFields fields{};
  // Employee sheet: the photo file; the placeholder portrait when it cannot be read.
  std::filesystem::path photo{};
  // List: its title; its lines follow the request (encodeText).
  std::string title{};
  // Shown on a terminal once the file is written; empty for none.
  std::string progress{};
};

// Requests travel as length-prefixed byte strings ("5:hello"), so every text
// and file name arrives exactly as it was sent.
std::string encodeRequest(const PdfRequest& request);
// The next request of the stream; nullopt at its end. Raises PdfRequestError
// on a damaged stream, PdfRequestCut when it ends inside a request.
std::optional<PdfRequest> readRequest(std::istream& in);

// A list request is followed by the text of its lines, each ended by '\n', in
// pieces of any size as they are printed: encodeText() of each piece, then
// of an empty one for the end.
std::string encodeText(std::string_view piece);

// The lines of the text that follows a list request, one at a time, so that a
// list of any length takes the memory of a piece.
class RequestLines {
 public:
  explicit RequestLines(std::istream& in) : in_(in) {}
  // The next line; nullopt after the last. Raises as readRequest() does.
  std::optional<std::string> next();

 private:
  std::istream& in_;
  std::string piece_;
  std::size_t at_ = 0;
  bool ended_ = false;
};

}  // namespace quarvesto::cli
