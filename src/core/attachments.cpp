#include "attachments.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "file_write.hpp"
#include "io_error.hpp"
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

}  // namespace

std::string storableAttachmentName(std::string_view fileName) {
  std::string kept;
  for (std::size_t pos = 0; pos < fileName.size();) {
    std::string character;
    text::appendUtf8(character, text::nextCodePoint(fileName, pos));
    kept += character != "\\" && text::toCp1252Exactly(character) ? character : "_";
  }
  kept = text::trim(kept);
  const std::size_t length = text::length(kept);
  if (length <= kSlotCapacity) return kept;
  const std::size_t dot = kept.rfind('.');
  const std::size_t extension = dot == std::string::npos ? 0 : text::length(std::string_view(kept).substr(dot));
  if (extension == 0 || extension >= kSlotCapacity) return text::trim(text::left(kept, kSlotCapacity));
  return text::left(kept, kSlotCapacity - extension) + kept.substr(dot);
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
  std::filesystem::create_directories(folder.attachmentsFolder(), error);
  if (error) throw IoError("impossibile creare la cartella", folder.attachmentsFolder(), error.value());

  ReadOnlyFile input(source);
  FileReplacement output(*destination);
  CopyBuffer buffer;
  for (std::string_view piece = input.read(buffer); !piece.empty(); piece = input.read(buffer)) output.write(piece);
  output.commit();
}

}  // namespace quarvesto
