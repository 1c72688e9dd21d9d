#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "core/archive_file.hpp"
#include "core/program_folder.hpp"

// The PDF files of the command line: the pages the windows print, written by
// the PDF program beside the tool (pdf_program.hpp). Each returns the exit code.
namespace quarvesto::cli {

// The note page of record `position`, filled as the note window prints it.
int writeRecordPdf(const ProgramFolder& folder, const NoteArchive& archive, std::size_t position,
                   const std::filesystem::path& out);
// One note page per record, Nota_Spese_<year>_<n>.pdf in the existing folder `outFolder`.
int writeEveryNotePdf(const NoteArchive& archive, const std::filesystem::path& outFolder);
// The employee sheet of record `position` with its photo.
int writeRecordPdf(const ProgramFolder& folder, const EmployeeArchive& archive, std::size_t position,
                   const std::filesystem::path& out);
// The list report titled `title`, printed today, with the lines `print`
// writes, each ended by '\n'. They go to the PDF program as they are printed
// and each page is written as soon as it is full: a list of any length takes
// little memory.
int writeListPdf(std::string_view title, const std::filesystem::path& out,
                 const std::function<void(std::ostream&)>& print);

}  // namespace quarvesto::cli
