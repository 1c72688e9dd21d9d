/*
 * Keeps the Italian messages as inline constants, so that several source files can include them.
 * They are plain char texts with accented letters, which the windows convert with
 * QString::fromUtf8.
 */
#pragma once

// The texts of the login and password change windows.
namespace quarvesto::password_messages {

inline constexpr const char* kWrong = "Attenzione: password errata.";
inline constexpr const char* kReadError =
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. Si consiglia di "
    "reinstallare il software.";
inline constexpr const char* kOldWrong = "Attenzione: vecchia password errata.";
inline constexpr const char* kNotConfirmed =
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario reinserire entrambi i valori.";
inline constexpr const char* kChanged = "Modifica della password completata con successo.";
// Covers the whole change: a store that fails while the old password is checked gives this text
// too, not kReadError.
inline constexpr const char* kChangeError =
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. Si consiglia di "
    "reinstallare il software.";

}  // namespace quarvesto::password_messages
