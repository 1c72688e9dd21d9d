#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/program_folder.hpp"

// What the fuzz targets share: a program folder of their own and a way to stop on a broken property.
namespace quarvesto::fuzz {

// A fresh temporary folder, made on the first call and removed when the process exits.
const ProgramFolder& programFolder();

void writeFile(const std::filesystem::path& path, std::string_view bytes);

// Stops the run with `what` on standard error, so that libFuzzer keeps the input as a crash.
void require(bool condition, const char* what);

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace quarvesto::fuzz
