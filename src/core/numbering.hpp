#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The starting number of the notes and the number proposed for a new note.
namespace quarvesto::numbering {

// The leaving rule of the starting-number field: empty or not convertible
// gives "1", else the integer part of value + 0.5 as a plain whole number.
std::string normaliseStart(std::string_view text);
// The stored "Inizio" as New reads it: empty (after trimming) is 1; a whole
// number is itself; anything else is nullopt (New then fails).
std::optional<long long> parseStart(std::string_view stored);
// Inizio + the number of notes already in the archive, as decimal text.
std::string proposedNumber(long long start, std::size_t count);

}  // namespace quarvesto::numbering
