/*
 * Settles whether a note is open by handing it to isOpenNote.
 */
#include "record_filter.hpp"

#include "list_line.hpp"

namespace quarvesto {

bool OpenNotes::matches(const TSchedaNota& note) const {
  return isOpenNote(note);
}

}  // namespace quarvesto
