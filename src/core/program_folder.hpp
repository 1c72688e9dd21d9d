#pragma once

#include <cstddef>
#include <filesystem>

#include "year.hpp"

namespace quarvesto {

// The folder that holds everything the program stores (root()), and the
// folder of the program's own files (the guide, the delivered password
// store), the same one unless the program was pointed at a data folder. Both
// are handed in from outside (the executable's folder, --folder, a test's
// temporary folder); nothing in core looks them up.
class ProgramFolder {
 public:
  explicit ProgramFolder(std::filesystem::path root) : root_(root), programFiles_(std::move(root)) {}
  ProgramFolder(std::filesystem::path data, std::filesystem::path programFiles)
      : root_(std::move(data)), programFiles_(std::move(programFiles)) {}

  const std::filesystem::path& root() const { return root_; }
  // Whether the data are kept beside the program's own files.
  bool dataBesideProgram() const;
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
  std::filesystem::path guide() const { return programFiles_ / "Guida.pdf"; }
  // The password store as delivered with the program, with the initial password.
  std::filesystem::path deliveredPasswordStore() const { return programFiles_ / "unins000.dll"; }

 private:
  std::filesystem::path root_;
  std::filesystem::path programFiles_;
};

}  // namespace quarvesto
