/*
 * Holds the usage texts in a table keyed by family and verb, and fills in the parts that depend on
 * the record fields, the search criteria and the input limit. helpText() tries the exact pair,
 * then the family's own entry, then the text for the whole tool. Only a hit on the exact pair goes
 * through the placeholder expansion; the two fallbacks return their text as it stands. A
 * placeholder therefore belongs in the entry of a verb, not in the general text of a family or of
 * the tool.
 */
#include "help.hpp"

#include <array>
#include <string>

#include "core/record.hpp"
#include "core/search_criteria.hpp"
#include "input_file.hpp"

namespace quarvesto::cli {

namespace {

// One entry of the table. An empty verb marks the general text of the family, which also serves
// when a verb is not found.
struct Usage {
  std::string_view family;
  std::string_view verb;
  std::string_view text;
};

// This text is not built from kUsages, so a new family needs a line here as well as its entries
// there. It is returned without expansion, so a placeholder would be printed literally.
constexpr std::string_view kTool =
    "uso: quarvesto-cli [--folder CARTELLA] COMANDO ...\n"
    "     quarvesto-cli --version\n"
    "  CARTELLA: la cartella dei dati (predefinita: quella dell'eseguibile; il comando del pacchetto\n"
    "            sceglie --folder, poi QUARVESTO_FOLDER, poi /etc/default/quarvesto, poi ~/Quarvesto)\n"
    "comandi:\n"
    "  notes      le Note Spese di un anno (count, show, list, search, export, numbering, add, pdf)\n"
    "  employees  l'archivio dei dipendenti (count, show, list, search, add, pdf)\n"
    "  check      controllo di codice fiscale, IBAN, partita IVA (cf, iban, piva)\n"
    "  amount     un importo come lo lascia la Nota Spese, o il totale (--total)\n"
    "  verify     controlla tutti gli archivi della cartella\n"
    "codici di uscita: 0 riuscito, 1 esito negativo, 2 uso errato, 3 lunghezza errata,\n"
    "  4 cartella, archivio o file non accessibile\n";

// The number of entries is deduced, so one can be added without touching a count. The pair of
// family and verb has to be unique, as the search stops at the first match. {criteri}, {chiavi}
// and {limite} are filled in when the text is asked for; other braces, such as those of the JSON
// sample, are left alone. {criteri} follows the word before it without a blank, and {chiavi} ends
// its text without a line break, because the inserted text brings its own.
constexpr std::array kUsages = {
    Usage{"notes", "",
          "uso: quarvesto-cli notes COMANDO ANNO ...\n"
          "  count ANNO | show ANNO N [--json] | list ANNO [--open] [--json|--pdf FILE]\n"
          "  search ANNO [--CAMPO TESTO]... [--json|--pdf FILE] | export ANNO [--xlsx] [--out FILE]\n"
          "  numbering ANNO [--json] | add ANNO [--normalise] [FILE|-]\n"
          "  pdf ANNO N --out FILE | pdf ANNO --all --out CARTELLA\n"},
    Usage{"notes", "count", "uso: quarvesto-cli notes count ANNO\n  il numero di Note Spese dell'archivio ANNO.nsd\n"},
    Usage{"notes", "show",
          "uso: quarvesto-cli notes show ANNO N [--json]\n  la Nota Spese numero N (posizione in archivio)\n"},
    Usage{"notes", "list",
          "uso: quarvesto-cli notes list ANNO [--open] [--json | --pdf FILE]\n"
          "  ogni Nota Spese in ordine di archivio; --open solo quelle senza data di rientro\n"
          "  --pdf scrive le stesse righe nel riepilogo stampabile \"Riepilogo Note Spese\"\n"
          "  (con --open \"Riepilogo Note Spese non ancora chiuse\"), con la data di oggi\n"
          "  --pdf - scrive il PDF su standard output\n"},
    Usage{"notes", "search",
          "uso: quarvesto-cli notes search ANNO{criteri} [--json | --pdf FILE]\n"
          "  le Note Spese in cui ogni testo indicato compare nel suo campo, senza distinguere maiuscole\n"
          "  --pdf scrive le stesse righe nel riepilogo stampabile \"Riepilogo Note Spese\"\n"
          "  --pdf - scrive il PDF su standard output\n"},
    Usage{"notes", "export",
          "uso: quarvesto-cli notes export ANNO [--xlsx] [--out FILE]\n"
          "  il file per Excel dell'archivio (predefinito: Note_Spese.xls nella cartella)\n"
          "  --xlsx: le stesse colonne in una cartella di lavoro di Excel, ogni cella come testo\n"
          "  (predefinito: Note_Spese.xlsx nella cartella)\n"
          "  --out - scrive il file su standard output\n"},
    Usage{"notes", "numbering",
          "uso: quarvesto-cli notes numbering ANNO [--json]\n"
          "  controlla i numeri delle Note Spese (NumNota): dopo una riga di riepilogo, una riga per ogni\n"
          "  numero usato da più schede, per ogni intervallo di numeri mancanti tra il più piccolo e il più\n"
          "  grande, per ogni numero vuoto, non intero o troppo grande; \"007\" e \"7\" sono lo stesso numero:\n"
          "    9 schede, numeri da 1 a 12\n"
          "    ripetuto 7: schede 3, 9 (\"007\")\n"
          "    mancanti da 5 a 9\n"
          "    mancante 11\n"
          "    non intero: scheda 6 \"12 bis\"\n"
          "    vuoto: scheda 8\n"
          "  uscita 0 se non trova nulla, 1 altrimenti\n"},
    Usage{"notes", "add",
          "uso: quarvesto-cli notes add ANNO [--normalise] [FILE|-]\n"
          "  aggiunge le Note Spese di un elenco JSON [{\"NumNota\": \"1\", ...}] e stampa i loro numeri\n"
          "  gli importi (Importo01..Importo06, ImportoTot) vanno scritti come li lascia la Nota Spese\n"
          "  (12,50); --normalise li converte invece di rifiutarli\n"
          "  un avviso su standard error per ogni testo tagliato o con caratteri sostituiti da ?\n"
          "  tutte o nessuna: un errore o un'interruzione (Ctrl+C, SIGTERM, SIGHUP) non aggiunge nulla\n"
          "  da standard input o da una pipe legge al massimo {limite} (un file ordinario non ha limite)\n"
          "{chiavi}"},
    Usage{"notes", "pdf",
          "uso: quarvesto-cli notes pdf ANNO N --out FILE | notes pdf ANNO --all --out CARTELLA\n"
          "  la pagina stampata della Nota Spese numero N, come la stampa la finestra delle Note Spese\n"
          "  --out - scrive il PDF su standard output\n"
          "  --all: un file per ogni Nota Spese, Nota_Spese_ANNO_N.pdf nella CARTELLA, che deve esistere\n"},
    Usage{"employees", "",
          "uso: quarvesto-cli employees COMANDO ...\n"
          "  count | show N [--json] | list [--json|--pdf FILE] | search [--CAMPO TESTO]... [--json|--pdf FILE]\n"
          "  add [FILE|-] | pdf N --out FILE\n"},
    Usage{"employees", "count", "uso: quarvesto-cli employees count\n  il numero di schede dei dipendenti\n"},
    Usage{"employees", "show", "uso: quarvesto-cli employees show N [--json]\n  la scheda numero N\n"},
    Usage{"employees", "list",
          "uso: quarvesto-cli employees list [--json | --pdf FILE]\n"
          "  ogni scheda, nell'ordine dell'elenco di ricerca\n"
          "  --pdf scrive le stesse righe nel riepilogo stampabile \"Riepilogo schede dipendenti in archivio\"\n"
          "  --pdf - scrive il PDF su standard output\n"},
    Usage{"employees", "search",
          "uso: quarvesto-cli employees search{criteri} [--json | --pdf FILE]\n"
          "  le schede in cui ogni testo indicato compare nel suo campo, senza distinguere maiuscole\n"
          "  --pdf scrive le stesse righe nel riepilogo stampabile \"Riepilogo schede dipendenti in archivio\"\n"
          "  --pdf - scrive il PDF su standard output\n"},
    Usage{"employees", "add",
          "uso: quarvesto-cli employees add [FILE|-]\n"
          "  aggiunge le schede di un elenco JSON e stampa i loro numeri\n"
          "  un avviso su standard error per ogni testo tagliato o con caratteri sostituiti da ?\n"
          "  tutte o nessuna: un errore o un'interruzione (Ctrl+C, SIGTERM, SIGHUP) non aggiunge nulla\n"
          "  da standard input o da una pipe legge al massimo {limite} (un file ordinario non ha limite)\n"
          "{chiavi}"},
    Usage{"employees", "pdf",
          "uso: quarvesto-cli employees pdf N --out FILE\n"
          "  la scheda stampata del dipendente numero N con la sua foto (Anagrafica/Scheda_Dipendente_N.jpg;\n"
          "  senza foto, il ritratto di riserva)\n"
          "  --out - scrive il PDF su standard output\n"},
    Usage{"check", "",
          "uso: quarvesto-cli check cf TESTO | check iban TESTO | check piva TESTO\n"
          "  uscita 0 valido, 1 errato, 3 lunghezza errata\n"},
    Usage{"amount", "",
          "uso: quarvesto-cli amount TESTO | amount --total A1 A2 A3 A4 A5 A6\n"
          "  l'importo normalizzato, o il totale delle sei righe\n"
          "  uscita 1 se un importo non è valido (il totale dice su standard error quale riga)\n"},
    Usage{"verify", "",
          "uso: quarvesto-cli verify\n"
          "  per ogni archivio: schede, byte finali incompleti, campi con lunghezza oltre la capacità,\n"
          "  archivi che non sono file, schede dei dipendenti con un nome di allegato fuori da\n"
          "  Documenti_Allegati; uscita 1 se trova uno di questi problemi\n"
          "  le schede dei dipendenti senza foto (stampate con il ritratto di riserva) sono segnalate\n"
          "  come informazione e non cambiano l'uscita\n"
          "  un'aggiunta interrotta (il suo file .journal accanto all'archivio) è un problema: finita\n"
          "  l'aggiunta, l'archivio torna com'era prima; un'aggiunta in corso è un'informazione\n"},
};

// " [--NumNota T] [--Data T] ...", four to a line.
template <std::size_t Count>
std::string criteriaOptions(const std::array<std::string_view, Count>& names) {
  std::string options;
  // Each option starts with its own blank, and a line break with indentation comes before every
  // fifth one. With six names, indexes 0 to 3 stay on the first line and index 4 opens the second,
  // followed by 5. Index 0 is excluded by hand, since 0 % 4 is 0 too and would break the line at
  // once; four names give no break at all.
  for (std::size_t i = 0; i < Count; ++i) {
    options += i > 0 && i % 4 == 0 ? "\n      " : "";
    options += " [--" + std::string(names[i]) + " T]";
  }
  return options;
}

// Every key of a record in JSON with the most characters its field keeps.
template <class Record>
std::string keyList() {
  std::string list = "  chiavi JSON e numero massimo di caratteri:\n";
  // The list follows Record::kFields in its order, so a field added there shows up in the help
  // without a change here. A field X with a capacity of 40 gives the line "    X: 40", and each
  // line, the last included, ends with a line break.
  for (const auto& f : Record::kFields) list += "    " + std::string(f.name) + ": " + std::to_string(f.capacity) + '\n';
  return list;
}

// Replaces the first occurrence only, so a text may hold each placeholder once. A text without the
// placeholder comes back unchanged, which lets helpText() run all three replacements on every
// entry it expands.
void replace(std::string& text, std::string_view placeholder, const std::string& by) {
  const std::size_t at = text.find(placeholder);
  if (at != std::string::npos) text.replace(at, placeholder.size(), by);
}

}  // namespace

std::string helpText(std::string_view family, std::string_view verb) {
  const auto expanded = [&](std::string_view text) {
    std::string out(text);
    // Every family other than "notes" gets the employee lists. That has no effect on check, amount
    // and verify, whose texts hold no placeholder, but a further family with records of its own
    // would need its own choice here.
    const bool notes = family == "notes";
    // The two lists may differ in length and so in type; both calls return a std::string, which is
    // what lets them share one conditional expression.
    replace(out, "{criteri}", notes ? criteriaOptions(kNoteCriteria) : criteriaOptions(kEmployeeCriteria));
    replace(out, "{chiavi}", notes ? keyList<TSchedaNota>() : keyList<TSchedaDipendente>());
    // The same constant words the error InputFile gives when the limit is passed, so help and
    // error name the same limit.
    replace(out, "{limite}", std::string(InputFile::kCopyLimitText));
    return out;
  };
  // An empty verb matches here as well: ("check", "") finds the general text of its family in this
  // first pass.
  for (const auto& u : kUsages)
    if (u.family == family && u.verb == verb) return expanded(u.text);
  // Reached when the family has no such verb: ("notes", "foo") gives the list of the notes
  // commands, and ("check", "cf") the text of check.
  for (const auto& u : kUsages)
    if (u.family == family && u.verb.empty()) return std::string(u.text);
  // An empty or unknown family ends here, so the caller gets a usage text for whatever pair it
  // passes.
  return std::string(kTool);
}

}  // namespace quarvesto::cli
