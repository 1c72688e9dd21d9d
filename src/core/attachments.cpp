#include "attachments.hpp"

#include "text.hpp"

namespace quarvesto {

std::optional<std::filesystem::path> attachmentPath(const ProgramFolder& folder, std::string_view slotName) {
  const std::string name = text::trim(slotName);
  // Without a separator a name cannot be absolute either.
  const bool staysInside =
      !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
  if (!staysInside) return std::nullopt;
  return folder.attachmentsFolder() / name;
}

}  // namespace quarvesto
