/*
 * Hands the expected rows to a Python script as a JSON file, runs it on the workbook through the
 * shell and returns what it wrote to standard error, or an empty text when it exited with 0.
 */
#include "support/workbook_reader.hpp"

#include <sys/wait.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "support/temp_folder.hpp"

namespace quarvesto::testing {

namespace {

// The Debian python, with openpyxl (scripts/setup installs both).
constexpr char kPython[] = "/usr/bin/python3";

std::string quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}

}  // namespace

std::string workbookDifferences(const std::filesystem::path& workbook, const std::vector<ExportRow>& rows) {
  TempFolder io;
  writeBytes(io / "expected.json", nlohmann::json(rows).dump());
  const std::string command = quoted(kPython) + " " + quoted(QUARVESTO_READ_WORKBOOK) + " " + quoted(workbook) + " " +
                              quoted(io / "expected.json") + " 2>" + quoted(io / "err");
  const int status = std::system(command.c_str());
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  // The leading words keep the result from being empty when the script failed without writing
  // anything.
  return "the reader says (status " + std::to_string(status) + "):\n" + readBytes(io / "err");
}

}  // namespace quarvesto::testing
