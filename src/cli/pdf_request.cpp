/*
 * Both ends of the stream between the two programs. encodeRequest() and readRequest() share one
 * order of fields and must change together. RequestLines then puts lines back together from pieces
 * that may break anywhere.
 */
#include "pdf_request.hpp"

#include <utility>

namespace quarvesto::cli {

namespace {

void put(std::string& stream, std::string_view text) {
  stream += std::to_string(text.size());
  stream += ':';
  stream += text;
}

// A count travels as decimal text in a string of its own: 12 becomes "2:12".
void putCount(std::string& stream, std::size_t count) {
  put(stream, std::to_string(count));
}

std::string take(std::istream& in) {
  std::size_t size = 0;
  if (in.peek() == std::char_traits<char>::eof()) throw PdfRequestCut();
  if (!(in >> size) || in.get() != ':') throw PdfRequestError("richiesta PDF danneggiata");
  std::string text(size, '\0');
  if (!in.read(text.data(), static_cast<std::streamsize>(size))) throw PdfRequestCut();
  return text;
}

std::size_t takeCount(std::istream& in) {
  const std::string text = take(in);
  try {
    // Both failures of stoul, no number and a number out of range, are logic errors.
    return std::stoul(text);
  } catch (const std::logic_error&) {
    throw PdfRequestError("richiesta PDF danneggiata");
  }
}

}  // namespace

std::string encodeRequest(const PdfRequest& request) {
  std::string stream;
  putCount(stream, static_cast<std::size_t>(request.page));
  put(stream, request.out.native());
  put(stream, request.photo.native());
  put(stream, request.title);
  put(stream, request.progress);
  putCount(stream, request.fields.size());
  for (const auto& [name, text] : request.fields) {
    put(stream, name);
    put(stream, text);
  }
  return stream;
}

std::optional<PdfRequest> readRequest(std::istream& in) {
  // An end here falls between requests and is the normal one; past this point take() reports it as
  // a cut.
  if (in.peek() == std::char_traits<char>::eof()) return std::nullopt;
  PdfRequest request;
  const std::size_t page = takeCount(in);
  // Employee is the last page of the enumeration: a page added after it must move this bound.
  if (page > static_cast<std::size_t>(PdfRequest::Page::Employee)) throw PdfRequestError("pagina PDF sconosciuta");
  request.page = static_cast<PdfRequest::Page>(page);
  request.out = take(in);
  request.photo = take(in);
  request.title = take(in);
  request.progress = take(in);
  for (std::size_t n = takeCount(in); n > 0; --n) {
    // The name is read in a statement of its own because the order in which call arguments are
    // evaluated is not fixed.
    std::string name = take(in);
    request.fields.emplace_back(std::move(name), take(in));
  }
  return request;
}

// An empty piece becomes "0:", which ends the text, so none may be sent before the end.
std::string encodeText(std::string_view piece) {
  std::string stream;
  put(stream, piece);
  return stream;
}

// Pieces "ab\nc" and "d\n" give "ab", then "cd": the unfinished "c" waits in `line` while the next
// piece is read. A blank line returns from inside the loop, so it is not taken for the end.
std::optional<std::string> RequestLines::next() {
  std::string line;
  while (!ended_) {
    const std::size_t end = piece_.find('\n', at_);
    // Without a line break the count is huge, and append() stops at the end of the piece.
    line.append(piece_, at_, end - at_);
    if (end != std::string::npos) {
      at_ = end + 1;
      return line;
    }
    piece_ = take(in_);
    at_ = 0;
    // Once set, later calls leave the stream alone: what follows belongs to the next request.
    ended_ = piece_.empty();
  }
  // Text after the last line break is a line too.
  if (line.empty()) return std::nullopt;
  return line;
}

}  // namespace quarvesto::cli
