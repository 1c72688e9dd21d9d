#include "help.hpp"

#include <array>

namespace quarvesto::cli {

namespace {

struct Usage {
  std::string_view family;
  std::string_view verb;
  std::string_view text;
};

constexpr std::string_view kTool =
    "uso: quarvesto-cli [--folder CARTELLA] COMANDO ...\n"
    "  CARTELLA: la cartella del programma (predefinita: quella dell'eseguibile)\n"
    "comandi:\n"
    "  notes      le Note Spese di un anno (count, show, list, search, export, add)\n"
    "  employees  l'archivio dei dipendenti (count, show, list, search, add)\n"
    "  check      controllo di codice fiscale, IBAN, partita IVA (cf, iban, piva)\n"
    "  amount     un importo come lo lascia la Nota Spese, o il totale (--total)\n"
    "  verify     controlla tutti gli archivi della cartella\n"
    "codici di uscita: 0 riuscito, 1 esito negativo, 2 uso errato, 3 lunghezza errata, 4 archivio non accessibile\n";

constexpr std::array kUsages = {
    Usage{"notes", "",
          "uso: quarvesto-cli notes COMANDO ANNO ...\n"
          "  count ANNO | show ANNO N [--json] | list ANNO [--open] [--json]\n"
          "  search ANNO [--CAMPO TESTO]... [--json] | export ANNO [--out FILE] | add ANNO [FILE|-]\n"},
    Usage{"notes", "count", "uso: quarvesto-cli notes count ANNO\n  il numero di Note Spese dell'archivio ANNO.nsd\n"},
    Usage{"notes", "show",
          "uso: quarvesto-cli notes show ANNO N [--json]\n  la Nota Spese numero N (posizione in archivio)\n"},
    Usage{"notes", "list",
          "uso: quarvesto-cli notes list ANNO [--open] [--json]\n"
          "  ogni Nota Spese in ordine di archivio; --open solo quelle senza data di rientro\n"},
    Usage{"notes", "search",
          "uso: quarvesto-cli notes search ANNO [--NumNota T] [--Data T] [--DataPar T] [--DataRie T]\n"
          "       [--Dipendente T] [--TelCel T] [--Scopo T] [--Destinazione T] [--Itinerario T]\n"
          "       [--Annotazioni T] [--json]\n"
          "  le Note Spese in cui ogni testo indicato compare nel suo campo, senza distinguere maiuscole\n"},
    Usage{"notes", "export",
          "uso: quarvesto-cli notes export ANNO [--out FILE]\n"
          "  il file per Excel dell'archivio (predefinito: Note_Spese.xls nella cartella)\n"},
    Usage{"notes", "add",
          "uso: quarvesto-cli notes add ANNO [FILE|-]\n"
          "  aggiunge le Note Spese di un elenco JSON [{\"NumNota\": \"1\", ...}] e stampa i loro numeri\n"},
    Usage{"employees", "",
          "uso: quarvesto-cli employees COMANDO ...\n"
          "  count | show N [--json] | list [--json] | search [--CAMPO TESTO]... [--json] | add [FILE|-]\n"},
    Usage{"employees", "count", "uso: quarvesto-cli employees count\n  il numero di schede dei dipendenti\n"},
    Usage{"employees", "show", "uso: quarvesto-cli employees show N [--json]\n  la scheda numero N\n"},
    Usage{"employees", "list",
          "uso: quarvesto-cli employees list [--json]\n  ogni scheda, nell'ordine dell'elenco di ricerca\n"},
    Usage{"employees", "search",
          "uso: quarvesto-cli employees search [--Dipendente T] [--DataNasc T] [--Cittadinanza T]\n"
          "       [--LuogoNasc T] [--CodFisc T] [--Disponibilita T] [--Qualifica T] [--Reparto T]\n"
          "       [--Mansioni T] [--Note T] [--json]\n"},
    Usage{"employees", "add",
          "uso: quarvesto-cli employees add [FILE|-]\n  aggiunge le schede di un elenco JSON e stampa i loro numeri\n"},
    Usage{"check", "",
          "uso: quarvesto-cli check cf TESTO | check iban TESTO | check piva TESTO\n"
          "  uscita 0 valido, 1 errato, 3 lunghezza errata\n"},
    Usage{"amount", "",
          "uso: quarvesto-cli amount TESTO | amount --total A1 A2 A3 A4 A5 A6\n"
          "  l'importo normalizzato, o il totale delle sei righe (uscita 1 se un importo non è valido)\n"},
    Usage{"verify", "",
          "uso: quarvesto-cli verify\n"
          "  per ogni archivio: schede, byte finali incompleti, campi con lunghezza oltre la capacità,\n"
          "  schede dei dipendenti senza foto; uscita 1 se trova qualcosa\n"},
};

}  // namespace

std::string helpText(std::string_view family, std::string_view verb) {
  for (const auto& u : kUsages)
    if (u.family == family && u.verb == verb) return std::string(u.text);
  for (const auto& u : kUsages)
    if (u.family == family && u.verb.empty()) return std::string(u.text);
  return std::string(kTool);
}

}  // namespace quarvesto::cli
