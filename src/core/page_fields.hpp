#pragma once

#include <string>
#include <utility>
#include <vector>

#include "record.hpp"

// What a printed page of a record is filled with, whether the window prints
// it or the command line: the text of each field the page prints, as the
// record holds it, under the name of the window field that shows it, "txt" and
// the record field's name ("txtNumNota"). The page names its texts so too.
namespace quarvesto {

using PageFields = std::vector<std::pair<std::string, std::string>>;

// Every field of the note, in the order of the record.
PageFields pageFields(const TSchedaNota& note);
// Every field of the sheet but the attachments, which the sheet does not print.
PageFields pageFields(const TSchedaDipendente& sheet);

}  // namespace quarvesto
