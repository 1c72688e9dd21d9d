#pragma once

#include <filesystem>
#include <optional>

namespace quarvesto {

// `path` with the symbolic links it names followed to their end, one after the
// other; a link that leads to nothing gives the name it leads to. Nothing when
// the chain cannot be followed: more links than the system follows in one name
// (a loop), or a link that cannot be read; `error` then says why.
std::optional<std::filesystem::path> followLinks(const std::filesystem::path& path, int& error);

}  // namespace quarvesto
