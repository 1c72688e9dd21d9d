#pragma once

#include "ui/commands/command.hpp"

// The shields beside the IBAN and the tax code, the same in the note and the
// employee window.
namespace quarvesto::ui::check_commands {

inline constexpr Command kIban = {.name = "btnIban",
                                  .label = "Controlla l'IBAN",
                                  .picture = "controlla.svg",
                                  .by = "txtIban",
                                  .hint = "Controlla l'IBAN.",
                                  .shortcut = {Qt::CTRL | Qt::SHIFT | Qt::Key_I, "controlla l'IBAN"}};

inline constexpr Command kTaxCode = {.name = "btnCodFisc",
                                     .label = "Controlla il codice fiscale",
                                     .picture = "controlla.svg",
                                     .by = "txtCodFisc",
                                     .hint = "Controlla il codice fiscale.",
                                     .shortcut = {Qt::CTRL | Qt::SHIFT | Qt::Key_C, "controlla il codice fiscale"}};

}  // namespace quarvesto::ui::check_commands
