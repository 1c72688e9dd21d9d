#pragma once

#include <QStringList>
#include <optional>

#include "core/program_folder.hpp"
#include "ui/services/message_service.hpp"

namespace quarvesto {

// The folders the program works on, from its command line: `--folder DIR`
// names the folder of everything it stores, which receives a copy of the
// delivered password store the first time; without it the data sit beside
// the executable, as ever. A DIR that cannot hold the data is named in an
// error message, and nothing is returned: the program ends without touching
// anything.
std::optional<ProgramFolder> chooseDataFolder(const QStringList& arguments, const QString& executableFolder,
                                              ui::MessageService& messages);

}  // namespace quarvesto
