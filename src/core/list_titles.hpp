#pragma once

// The titles of the lists: over the list in its window, and on the list
// printed from the window or from the command line.
namespace quarvesto {

inline constexpr char kNoteListTitle[] = "Riepilogo Note Spese";
inline constexpr char kOpenNoteListTitle[] = "Riepilogo Note Spese non ancora chiuse";
inline constexpr char kEmployeeListTitle[] = "Riepilogo schede dipendenti in archivio";

}  // namespace quarvesto
