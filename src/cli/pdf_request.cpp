#include "pdf_request.hpp"

namespace quarvesto::cli {

namespace {

void put(std::string& stream, std::string_view text) {
  stream += std::to_string(text.size());
  stream += ':';
  stream += text;
}

void putCount(std::string& stream, std::size_t count) {
  put(stream, std::to_string(count));
}

std::string take(std::istream& in) {
  std::size_t size = 0;
  if (!(in >> size) || in.get() != ':') throw PdfRequestError("richiesta PDF danneggiata");
  std::string text(size, '\0');
  if (!in.read(text.data(), static_cast<std::streamsize>(size))) throw PdfRequestError("richiesta PDF incompleta");
  return text;
}

std::size_t takeCount(std::istream& in) {
  const std::string text = take(in);
  try {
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
  putCount(stream, request.lines.size());
  for (const auto& line : request.lines) put(stream, line);
  return stream;
}

std::optional<PdfRequest> readRequest(std::istream& in) {
  if (in.peek() == std::char_traits<char>::eof()) return std::nullopt;
  PdfRequest request;
  const std::size_t page = takeCount(in);
  if (page > static_cast<std::size_t>(PdfRequest::Page::Employee)) throw PdfRequestError("pagina PDF sconosciuta");
  request.page = static_cast<PdfRequest::Page>(page);
  request.out = take(in);
  request.photo = take(in);
  request.title = take(in);
  request.progress = take(in);
  for (std::size_t n = takeCount(in); n > 0; --n) {
    std::string name = take(in);
    request.fields.emplace_back(std::move(name), take(in));
  }
  for (std::size_t n = takeCount(in); n > 0; --n) request.lines.push_back(take(in));
  return request;
}

}  // namespace quarvesto::cli
