/*
 * Holds the Italian help texts and turns them into what a reader sees. kTexts ties each topic to
 * its paragraphs and, for two topics, to the command table of a window. helpText is the one way
 * into that table: helpTitle, helpShortcuts and helpParagraphs go through it, and helpBody joins
 * what helpParagraphs returns. The shortcut lines are built from the command tables at each call,
 * so a changed key reaches the help without touching the prose. The tables are constants and no
 * function keeps state, so calls may come in any order.
 */
#include "ui/help/help_topics.hpp"

#include <utility>

#include "ui/commands/employee_commands.hpp"
#include "ui/commands/note_commands.hpp"

namespace quarvesto {

namespace {

// One array element is one paragraph. Neighbouring literals without a comma between them join into
// a single string, so the commas alone decide where a paragraph ends: dropping one merges two
// paragraphs without any compile error. QUARVESTO_INITIAL_PASSWORD takes part in that joining and
// must therefore expand to a string literal.
constexpr const char* kOverview[] = {
    "Quarvesto è il programma per le aziende che rimborsano ai propri dipendenti le spese sostenute durante le "
    "trasferte di lavoro: raccoglie in un solo strumento l'anagrafica del personale e le note spese, dalla "
    "compilazione alla stampa.",

    "Il programma ha due parti, che si aprono dalla schermata iniziale: l'Archivio Dipendenti, con una scheda per "
    "ogni dipendente, e la Gestione Note Spese, con un archivio per ogni anno solare. Le due parti lavorano insieme: "
    "mentre si compila una nota spese, il nome, il numero di cellulare, l'IBAN e il codice fiscale del dipendente si "
    "importano dalla sua scheda con il pulsante a forma di freccia verde, senza doverli digitare di nuovo.",

    "Nell'Archivio Dipendenti ogni scheda raccoglie i dati anagrafici, i recapiti, i dati del rapporto di lavoro e "
    "le coordinate bancarie del dipendente, con una foto e fino a tre file allegati. Le schede si creano, si "
    "duplicano, si salvano, si scorrono una alla volta e si cercano combinando più criteri. La foto si carica da un "
    "file o si scatta con una webcam, e le foto di tutti i dipendenti si possono rivedere in una presentazione a "
    "tutto schermo. Il codice fiscale, la partita IVA e l'IBAN si verificano con un clic, e la scheda si stampa su "
    "un foglio A4.",

    "Nella Gestione Note Spese ogni nota documenta una trasferta: il numero progressivo, le date di emissione, di "
    "partenza e di rientro, l'ufficio emittente, i dati del dipendente, tre voci di spesa fisse (trasporto, pasti, "
    "pernottamenti) e tre voci libere, ciascuna con i documenti giustificativi e l'importo, il totale, il numero "
    "degli allegati e i dettagli della missione. Le note si numerano automaticamente, si cercano combinando più "
    "criteri e si stampano su un foglio A4; il riepilogo delle note non ancora chiuse elenca le trasferte di cui "
    "manca la data di rientro.",

    "Le note spese di un anno si possono esportare in un file che Microsoft Excel e gli altri programmi di foglio "
    "elettronico aprono come un normale foglio di lavoro.",

    "Quarvesto conserva tutto nella propria cartella: gli archivi, le foto, i file allegati e le impostazioni. Per "
    "usarlo su un altro computer, o da una chiavetta USB, basta copiare l'intera cartella; la stessa copia è anche "
    "il modo più rapido per salvare tutti gli archivi. Più postazioni della rete locale possono lavorare sulla "
    "stessa cartella, posta su un'unità condivisa.",

    "L'accesso al programma è protetto da una password, la stessa per tutti gli utenti. Per il primo accesso si usa "
    "la password iniziale " QUARVESTO_INITIAL_PASSWORD
    ", che si può digitare anche in minuscolo. La password si può cambiare in qualsiasi momento con il pulsante "
    "\"Cambia password\" della finestra di accesso: si indica la password attuale e si digita due volte quella "
    "nuova.",

    "Il pulsante con il punto interrogativo apre la guida dell'ambiente in cui ci si trova; il collegamento in fondo "
    "a questa finestra apre la guida completa in formato PDF.",
};

// The required fields, button captions and numbering rules are told here as plain prose. Nothing
// ties them to the note window, so a change there has to be repeated by hand. Its shortcut keys
// are left out on purpose of these paragraphs' structure: helpParagraphs adds them after the last
// one.
constexpr const char* kExpenseNotes[] = {
    "Le note spese sono raccolte in un archivio per ogni anno solare, e le note di ogni anno hanno una propria "
    "numerazione progressiva. Nel menu delle Note Spese si indica l'anno con quattro cifre e si preme \"Apri\": "
    "l'archivio di un anno che non ha ancora note viene creato al primo utilizzo.",

    "All'apertura la schermata è pronta per una nuova nota, con la data di oggi e l'ufficio emittente usato l'ultima "
    "volta: l'ufficio viene ricordato all'uscita dalla schermata. Il pulsante Nuovo prepara una nuova nota e ne "
    "propone il numero, che conta le note già presenti in archivio a partire da 1, oppure dal numero iniziale "
    "impostato con il pulsante \"N\". Il numero proposto si può modificare. Compilata la nota, il pulsante Salva la "
    "inserisce in archivio.",

    "Per salvare una nota sono obbligatori il numero, la data di emissione, l'ufficio emittente, il nome del "
    "dipendente, il numero di cellulare, l'IBAN e il codice fiscale: se ne manca uno, il programma lo segnala e "
    "porta il cursore nel campo da compilare.",

    "Le date di emissione, di partenza e di rientro si scelgono da un calendario, che si apre premendo un tasto nel "
    "campo della data; i tasti Canc e Backspace svuotano il campo.",

    "Per modificare una nota già archiviata la si richiama con le frecce di scorrimento, con la ricerca o dal "
    "riepilogo, si apportano le modifiche e si preme Salva: la nota viene aggiornata al suo posto nell'archivio.",

    "Il pulsante con la freccia verde accanto al campo Dipendente apre la ricerca nell'Archivio Dipendenti: con un "
    "doppio clic sul dipendente scelto, il nome, il numero di cellulare, l'IBAN e il codice fiscale vengono copiati "
    "nella nota. I pulsanti accanto all'IBAN e al codice fiscale ne verificano la correttezza.",

    "Le spese sostenute sono divise in tre voci fisse (trasporto, pasti e pernottamenti) e tre voci libere, di cui "
    "si scrive la causale. Per ogni voce si descrivono i documenti giustificativi e si indica l'importo; nel campo "
    "\"N. totale allegati\" si riporta il numero dei documenti allegati alla nota. Il pulsante \"Calcola totale "
    "spese\" somma gli importi e scrive il totale.",

    "Nei dettagli della missione si indicano lo scopo del viaggio, la destinazione, l'itinerario e i mezzi di "
    "trasporto; il campo Annotazioni accoglie ogni altra osservazione.",

    "Il pulsante con la mano e la moneta mostra il riepilogo delle note spese non ancora chiuse, cioè di quelle "
    "senza data di rientro. Il pulsante Trova cerca le note dell'anno combinando più criteri. Entrambi gli elenchi "
    "si possono stampare, e con un doppio clic su una riga la nota si apre nella schermata.",

    "I pulsanti Anteprima e Stampa mostrano e stampano su un foglio A4 la nota presente sullo schermo. Il pulsante "
    "Esporta apre l'esportazione in Excel di tutte le note dell'anno.",
};

// The limit of three attached files and the folder name Documenti_Allegati are written out in the
// text, not taken from a constant, and have to be kept in step by hand.
constexpr const char* kEmployees[] = {
    "L'Archivio Dipendenti contiene una scheda per ogni dipendente: i dati anagrafici (cognome e nome, sesso, data e "
    "luogo di nascita, cittadinanza, residenza, codice fiscale, stato civile e partita IVA), il titolo di studio e "
    "le lingue conosciute, i recapiti (e-mail, telefono di casa e cellulare), i dati del rapporto di lavoro "
    "(qualifica, reparto, disponibilità, mansioni, data di assunzione e retribuzione), l'IBAN e le note.",

    "Il pulsante Nuovo prepara una scheda vuota; il pulsante Salva la inserisce in archivio oppure, se la scheda è "
    "già archiviata, ne salva le modifiche. Per salvare sono obbligatori cognome e nome, sesso, numero di cellulare, "
    "qualifica e reparto. Il pulsante Duplica prepara una nuova scheda con i dati di quella archiviata che si sta "
    "guardando, senza foto e senza allegati: basta cambiare ciò che serve e premere Salva.",

    "Ogni scheda ha una foto in formato JPEG o bitmap, adattata al riquadro; il pulsante di ingrandimento la mostra "
    "nelle sue dimensioni reali. Con i pulsanti sotto il riquadro la foto si carica da un file, si salva su disco o "
    "si cancella.",

    "Il pulsante della webcam apre l'immagine della fotocamera: si scatta la foto, la si può salvare su disco e la "
    "si importa nella scheda, che la archivia al successivo salvataggio. Il pulsante Slide show mostra a tutto "
    "schermo, una dopo l'altra, le foto di tutti i dipendenti; un clic termina la presentazione.",

    "Il pulsante accanto al campo E-mail apre un nuovo messaggio di posta per il dipendente. I pulsanti accanto al "
    "codice fiscale, alla partita IVA e all'IBAN ne verificano la correttezza; per una partita IVA corretta viene "
    "indicato anche l'ufficio che l'ha rilasciata.",

    "Le frecce scorrono le schede una alla volta o portano alla prima e all'ultima. Il pulsante Trova cerca le "
    "schede combinando più filtri; l'elenco dei risultati si può stampare, e con un doppio clic su una riga la "
    "scheda si apre nella schermata.",

    "Il pulsante Allega associa alla scheda fino a tre file di qualsiasi tipo, ciascuno con una descrizione: i file "
    "vengono copiati nella cartella Documenti_Allegati del programma e si aprono con il pulsante \"Apri\".",

    "I pulsanti Anteprima e Stampa mostrano e stampano la scheda su un foglio A4.",
};

// The file names Note_Spese.xls and Note_Spese.xlsx are literal text as well. This topic has no
// command table, so these paragraphs are its whole body.
constexpr const char* kExport[] = {
    "Questa finestra mostra in una tabella tutte le note spese dell'anno aperto, una riga per ogni nota.",

    "Il pulsante con il foglio di Excel scrive la tabella nel file Note_Spese.xls, nella cartella del programma, "
    "che Microsoft Excel e gli altri programmi di foglio elettronico aprono come un normale foglio di lavoro; il "
    "pulsante accanto scrive gli stessi dati nel formato di Excel più recente, nel file Note_Spese.xlsx. Ogni "
    "esportazione sostituisce il file della precedente.",

    "Prima di esportare il programma chiede conferma, e al termine chiede se aprire subito il file. Dal programma di "
    "foglio elettronico lo si salva poi con il nome e nella cartella che si preferiscono, così che la prossima "
    "esportazione non lo sostituisca. Se il file è già aperto in Excel, l'esportazione non riesce: chiudere il file "
    "e riprovare.",

    "Le colonne con i dati del dipendente e della missione si possono correggere nella tabella prima di esportare: "
    "le correzioni finiscono nel file, non nell'archivio delle note.",
};

// The rows stand in the order of HelpTopic, because helpText uses the enumerator's value as the
// index: Overview is 0, Export is 3. A new topic needs its row at the matching position, or titles
// and texts shift against each other. A null shortcutWindow goes with an empty command list:
// without shortcuts helpParagraphs never reads the name. A row that gains commands with shortcuts
// needs a window name too.
constexpr HelpText kTexts[] = {
    {"Uno sguardo a Quarvesto", "Si apre dalla schermata iniziale.", kOverview, nullptr, {}},
    {"App Gestione Note Spese", "Si apre dal menu delle Note Spese e dalla schermata Note Spese.", kExpenseNotes,
     "Note Spese", ui::note_commands::kCommands},
    {"App Archivio Dipendenti", "Si apre dalla schermata Archivio Dipendenti.", kEmployees, "Archivio Dipendenti",
     ui::employee_commands::kCommands},
    {"Esportazione archivio Note Spese in Excel",
     "Si apre dalla finestra di esportazione in Excel.",
     kExport,
     nullptr,
     {}},
};

// Keys whose Italian name differs from the one Qt gives.
constexpr std::pair<Qt::Key, const char*> kKeyNames[] = {
    {Qt::Key_PageUp, "Pag Su"},
    {Qt::Key_PageDown, "Pag Giù"},
    {Qt::Key_Home, "Home"},
    {Qt::Key_End, "Fine"},
};

// Tries the table of Italian names first, then the function keys, and last takes the key's value
// as a character.
QString keyName(Qt::Key key) {
  for (const auto& [named, name] : kKeyNames)
    if (named == key) return QString::fromUtf8(name);
  // Qt numbers the function keys consecutively, so the distance from F1 gives the number: Key_F5 -
  // Key_F1 + 1 is 5, shown as "F5".
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
  // For letters and digits Qt's key value is the character code of the capital letter or digit:
  // Key_P is 0x50, which gives "P". A key without a printable character needs a row in kKeyNames
  // instead.
  return QString(QChar(key));
}

}  // namespace

// The reference points into a constant table and stays valid for the whole run. There is no range
// check: the topic has to be one of the enumerators, not a number cast from elsewhere.
const HelpText& helpText(HelpTopic topic) {
  return kTexts[static_cast<int>(topic)];
}

QString helpTitle(HelpTopic topic) {
  return QString::fromUtf8(helpText(topic).title);
}

// Keeps the commands that have a shortcut and skips the others, without sorting. A topic with no
// commands gives an empty list. The strings are not copied: each entry points at the text of the
// command table, which lives as long as the program.
std::vector<HelpShortcut> helpShortcuts(HelpTopic topic) {
  std::vector<HelpShortcut> shortcuts;
  for (const ui::Command& command : helpText(topic).commands)
    if (command.hasShortcut()) shortcuts.push_back({command.name, command.shortcut.keys, command.shortcut.help});
  return shortcuts;
}

// Copies the topic's own paragraphs in order and then adds at most one more, which holds the
// heading and all the shortcuts together. For the note topic that is ten paragraphs of prose, and
// an eleventh if its table has any shortcut.
QStringList helpParagraphs(HelpTopic topic) {
  const HelpText& text = helpText(topic);
  QStringList paragraphs;
  for (const char* paragraph : text.paragraphs) paragraphs << QString::fromUtf8(paragraph);
  const std::vector<HelpShortcut> shortcuts = helpShortcuts(topic);
  // Without this test a topic with no keys would end in a heading with nothing below it, built
  // from a null window name.
  if (!shortcuts.empty()) {
    QStringList lines{QStringLiteral("Tasti di scelta rapida della schermata %1:").arg(text.shortcutWindow)};
    // Both values go into one arg call, which fills the two places in a single pass. With two
    // chained calls, a "%1" or "%2" inside the first value could be replaced by the second.
    for (const HelpShortcut& shortcut : shortcuts)
      lines << QStringLiteral("%1: %2").arg(keysText(shortcut.keys), QString::fromUtf8(shortcut.action));
    // A single line break keeps the keys together as one paragraph, whereas helpBody puts an empty
    // line between paragraphs.
    paragraphs << lines.join(QStringLiteral("\r\n"));
  }
  return paragraphs;
}

// Paragraph A followed by a key list with heading H and one key line K becomes A, an empty line,
// H, and K directly below it. There is no break after the last line.
QString helpBody(HelpTopic topic) {
  return helpParagraphs(topic).join(QStringLiteral("\r\n\r\n"));
}

// The modifiers come out in the fixed order Ctrl, Alt, Maiusc, however they were combined, and the
// key itself comes last. Shift with Ctrl and Key_F5 gives "Ctrl+Maiusc+F5"; a key without
// modifiers gives its name alone, with no plus sign. Other modifiers, such as Meta, add nothing to
// the text.
QString keysText(QKeyCombination keys) {
  QStringList parts;
  if (keys.keyboardModifiers() & Qt::ControlModifier) parts << QStringLiteral("Ctrl");
  if (keys.keyboardModifiers() & Qt::AltModifier) parts << QStringLiteral("Alt");
  if (keys.keyboardModifiers() & Qt::ShiftModifier) parts << QStringLiteral("Maiusc");
  parts << keyName(keys.key());
  return parts.join(u'+');
}

}  // namespace quarvesto
