#include "attachments.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <string>

#include "file_write.hpp"
#include "io_error.hpp"
#include "shared_folder.hpp"
#include "symbolic_links.hpp"
#include "text.hpp"
#include "unique_fd.hpp"

namespace quarvesto {

namespace {

using CopyBuffer = std::array<char, 64 * 1024>;

// The file to attach, a regular file once its links are followed: a pipe or
// a device is refused, without waiting for a writer to come. Closes the
// source whatever happens to the copy.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::filesystem::path& path)
      : path_(path), fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
    if (!fd_.isOpen()) throw IoError("impossibile leggere il file", path_, errno);
    struct stat st {};
    if (::fstat(fd_.get(), &st) != 0) throw IoError("impossibile leggere il file", path_, errno);
    if (S_ISREG(st.st_mode)) return;
    if (S_ISDIR(st.st_mode)) throw IoError("impossibile leggere il file", path_, EISDIR);
    throw IoError("non è un file normale e non si può allegare", path_);
  }

  // The next piece of the file; empty at its end.
  std::string_view read(CopyBuffer& buffer) const {
    const ReadResult read = fd_.readFully(buffer);
    if (read.error != 0) throw IoError("impossibile leggere il file", path_, read.error);
    return {buffer.data(), read.bytes};
  }

 private:
  std::filesystem::path path_;
  UniqueFd fd_;
};

// Whether `file` of `folder` is a symbolic link that, followed to its end
// (a dangling one too), lies outside `folder`. A chain that cannot be followed
// (a loop) counts as outside.
bool leadsOutside(const std::filesystem::path& folder, const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_symlink(file, error)) return false;
  int unfollowed = 0;
  const std::optional<std::filesystem::path> reached = followLinks(file, unfollowed);
  if (!reached) return true;
  const std::filesystem::path where = std::filesystem::weakly_canonical(*reached, error);
  if (error) return true;
  const std::filesystem::path inside = std::filesystem::weakly_canonical(folder, error);
  if (error) return true;
  const auto [mismatch, rest] = std::mismatch(inside.begin(), inside.end(), where.begin(), where.end());
  return mismatch != inside.end() || rest == where.end();
}

// What the File01 to File03 fields hold.
constexpr std::size_t kSlotCapacity = 250;

// `name` with `mark` before its extension, cut before the extension (which
// stays) to what a slot holds.
std::string cutToSlot(const std::string& name, const std::string& mark) {
  const std::size_t dot = name.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot > 0;
  const std::string stem = hasExtension ? name.substr(0, dot) : name;
  const std::string extension = hasExtension ? name.substr(dot) : "";
  const std::size_t tail = text::length(mark) + text::length(extension);
  if (text::length(stem) + tail <= kSlotCapacity) return stem + mark + extension;
  if (tail >= kSlotCapacity) return text::trim(text::left(name, kSlotCapacity - text::length(mark))) + mark;
  return text::left(stem, kSlotCapacity - tail) + mark + extension;
}

// Letters of the Cyrillic alphabets (Russian, Ukrainian, Belarusian) in Latin
// letters, so that a name written in them still reads as itself.
struct Transliteration {
  char32_t upper;
  char32_t lower;
  std::string_view latin;
};
constexpr std::array<Transliteration, 38> kCyrillic = {{
    {U'А', U'а', "a"},  {U'Б', U'б', "b"},    {U'В', U'в', "v"},  {U'Г', U'г', "g"},  {U'Д', U'д', "d"},
    {U'Е', U'е', "e"},  {U'Ё', U'ё', "e"},    {U'Ж', U'ж', "zh"}, {U'З', U'з', "z"},  {U'И', U'и', "i"},
    {U'Й', U'й', "j"},  {U'К', U'к', "k"},    {U'Л', U'л', "l"},  {U'М', U'м', "m"},  {U'Н', U'н', "n"},
    {U'О', U'о', "o"},  {U'П', U'п', "p"},    {U'Р', U'р', "r"},  {U'С', U'с', "s"},  {U'Т', U'т', "t"},
    {U'У', U'у', "u"},  {U'Ф', U'ф', "f"},    {U'Х', U'х', "h"},  {U'Ц', U'ц', "c"},  {U'Ч', U'ч', "ch"},
    {U'Ш', U'ш', "sh"}, {U'Щ', U'щ', "shch"}, {U'Ъ', U'ъ', ""},   {U'Ы', U'ы', "y"},  {U'Ь', U'ь', ""},
    {U'Э', U'э', "e"},  {U'Ю', U'ю', "ju"},   {U'Я', U'я', "ja"}, {U'Є', U'є', "je"}, {U'І', U'і', "i"},
    {U'Ї', U'ї', "ji"}, {U'Ґ', U'ґ', "g"},    {U'Ў', U'ў', "u"},
}};

std::optional<std::string> transliterated(char32_t cp) {
  for (const Transliteration& letter : kCyrillic) {
    if (cp == letter.lower) return std::string(letter.latin);
    if (cp == letter.upper) {
      std::string latin(letter.latin);
      if (!latin.empty()) latin[0] = static_cast<char>(latin[0] - 'a' + 'A');
      return latin;
    }
  }
  return std::nullopt;
}

// Whether the attachment folder has an entry of that name (a dangling link too).
bool taken(const ProgramFolder& folder, const std::string& name) {
  std::error_code error;
  return std::filesystem::symlink_status(folder.attachmentsFolder() / name, error).type() !=
         std::filesystem::file_type::not_found;
}

}  // namespace

std::string storableAttachmentName(std::string_view fileName) {
  std::string kept;
  for (std::size_t pos = 0; pos < fileName.size();) {
    const char32_t cp = text::nextCodePoint(fileName, pos);
    std::string character;
    text::appendUtf8(character, cp);
    if (character != "\\" && text::toCp1252Exactly(character))
      kept += character;
    else if (const std::optional<std::string> latin = transliterated(cp))
      kept += *latin;
    else
      kept += '_';
  }
  return cutToSlot(text::trim(kept), "");
}

AttachmentName attachmentNameFor(const ProgramFolder& folder, std::string_view fileName) {
  const std::string storable = storableAttachmentName(fileName);
  if (storable == fileName) return {storable, true};
  // A name made for the archive must never meet another file: the first of
  // "name.ext", "name-2.ext", "name-3.ext"... that the folder does not hold.
  std::string name = storable;
  for (unsigned n = 2; taken(folder, name); ++n)
    name = cutToSlot(storable, std::string(1, '-').append(std::to_string(n)));
  return {name, false};
}

AttachmentPlace attachmentPlace(const ProgramFolder& folder, std::string_view slotName) {
  const std::string name = text::trim(slotName);
  // Without a separator a name cannot be absolute either.
  const bool staysInside =
      !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
  if (!staysInside) return AttachmentPlace::BadName;
  return leadsOutside(folder.attachmentsFolder(), folder.attachmentsFolder() / name) ? AttachmentPlace::LinkOutside
                                                                                     : AttachmentPlace::Inside;
}

std::optional<std::filesystem::path> attachmentPath(const ProgramFolder& folder, std::string_view slotName) {
  if (attachmentPlace(folder, slotName) != AttachmentPlace::Inside) return std::nullopt;
  return folder.attachmentsFolder() / text::trim(slotName);
}

void copyAttachment(const ProgramFolder& folder, const std::filesystem::path& source, std::string_view name) {
  const std::optional<std::filesystem::path> destination = attachmentPath(folder, name);
  if (!destination) throw IoError("nome di file allegato non valido", std::filesystem::path(std::string(name)));
  std::error_code error;
  shared_folder::makeFolders(folder.attachmentsFolder(), error);
  if (error) throw IoError("impossibile creare la cartella", folder.attachmentsFolder(), error.value());

  ReadOnlyFile input(source);
  FileReplacement output(*destination);
  CopyBuffer buffer;
  for (std::string_view piece = input.read(buffer); !piece.empty(); piece = input.read(buffer)) output.write(piece);
  output.commit();
}

}  // namespace quarvesto
