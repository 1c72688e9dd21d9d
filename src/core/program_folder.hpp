#pragma once

#include <cstddef>
#include <filesystem>

#include "year.hpp"

namespace quarvesto {

// The folder that holds the program and everything it stores. It is handed
// in from outside (the executable's folder, a test's temporary folder, the
// command-line tool's --folder); nothing in core looks it up.
class ProgramFolder {
 public:
  explicit ProgramFolder(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }
  // 2024 gives 2024.nsd.
  std::filesystem::path noteArchive(const Year& year) const;
  std::filesystem::path employeeArchive() const { return root_ / "Archivio_Dipendenti.pro"; }
  std::filesystem::path settingsFile() const { return root_ / "Quarvesto.ini"; }
  std::filesystem::path passwordStore() const { return root_ / "unins000.dll"; }
  std::filesystem::path exportFile() const { return root_ / "Note_Spese.xls"; }
  std::filesystem::path photosFolder() const { return root_ / "Anagrafica"; }
  // The photo of employee record n: Anagrafica/Scheda_Dipendente_<n>.jpg.
  std::filesystem::path photoFile(std::size_t position) const;
  std::filesystem::path attachmentsFolder() const { return root_ / "Documenti_Allegati"; }
  std::filesystem::path guide() const { return root_ / "Guida.pdf"; }

 private:
  std::filesystem::path root_;
};

}  // namespace quarvesto
