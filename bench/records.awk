# Writes a JSON array of records with every field in use, as an office fills
# them: records FIRST..LAST of KIND (notes or employees).
# Usage: awk -v kind=notes -v first=1 -v last=10000 -f bench/records.awk
function date(i, year) { return sprintf("%02d/%02d/%d", i % 28 + 1, i % 12 + 1, year) }
function field(name, value) { printf "%s\"%s\":\"%s\"", (fields++ ? "," : ""), name, value }

function note(i,    d, total) {
  field("NumNota", i)
  field("Data", date(i, 2024))
  field("DataPar", date(i + 3, 2024))
  # One note in ten is a trip not yet closed.
  field("DataRie", i % 10 ? date(i + 5, 2024) : "")
  field("Ufficio", "Ufficio amministrativo della sede centrale")
  field("Dipendente", surname[i % 8] " " given[i % 6] ", dipendente numero " i)
  field("TelCel", sprintf("333 %07d", i))
  field("Iban", "IT60X0542811101000000123456")
  field("CodFisc", "RSSMRA85T10A562S")
  total = 0
  for (d = 1; d <= 6; d++) {
    field(sprintf("Documenti%02d", d), document[d] " del viaggio " i)
    field(sprintf("Importo%02d", d), sprintf("%d,50", (i * d) % 300))
    total += (i * d) % 300 + 0.5
  }
  field("ImportoTot", sprintf("%d,%02d", int(total), (total - int(total)) * 100))
  for (d = 4; d <= 6; d++) field(sprintf("Causale%02d", d), "Spese varie, voce " d)
  field("TotAllegati", i % 12 + 1)
  field("Scopo", "Visita al cliente per la revisione del contratto di fornitura annuale")
  field("Destinazione", city[i % 5] ", via Roma " i % 200)
  field("Itinerario", "Roma - Firenze - Bologna - " city[i % 5])
  field("Mezzi", "Treno ad alta velocita e taxi")
  field("Annotazioni", "Nessuna annotazione particolare per la nota " i)
}

function employee(i,    f) {
  field("Dipendente", surname[(i * 7) % 8] " " given[i % 6] " " (i * 7919) % 100003)
  field("Sesso", i % 2 ? "M" : "F")
  field("DataNasc", date(i, 1960 + i % 40))
  field("Cittadinanza", "Italiana")
  field("LuogoNasc", city[i % 5])
  field("Indirizzo", "Via Garibaldi " i % 300 ", scala B, interno " i % 20)
  field("Citta", city[(i + 2) % 5])
  field("Cap", sprintf("%05d", 10000 + i % 90000))
  field("Nazione", "Italia")
  field("CodFisc", "RSSMRA85T10A562S")
  field("Civile", i % 3 ? "Coniugato" : "Celibe")
  field("PartitaIva", "12345678903")
  field("Studio", "Laurea magistrale in economia e commercio")
  field("Lingue", "Inglese, francese, tedesco")
  field("Email", "dipendente" i "@azienda.example")
  field("Tel", sprintf("06 %07d", i))
  field("Cel", sprintf("347 %07d", i))
  field("Qualifica", qualification[i % 4])
  field("Reparto", department[i % 5])
  field("Disponibilita", "Trasferte in Italia e all'estero")
  field("Mansioni", "Gestione dei clienti, preventivi, verifiche dei contratti e delle forniture")
  field("Iban", "IT60X0542811101000000123456")
  field("DataAss", date(i, 2000 + i % 24))
  field("Retribuzione", "Livello " i % 7 + 1 " del contratto nazionale")
  field("Note", "Nessuna nota per la scheda " i)
  for (f = 1; f <= 3; f++) {
    field(sprintf("File%02d", f), sprintf("documento_%d_%d.pdf", i, f))
    field(sprintf("Desc%02d", f), "Documento allegato numero " f)
  }
}

BEGIN {
  split("Rossi Bianchi Russo Ferrari Esposito Romano Colombo Ricci", s, " ")
  for (k = 1; k <= 8; k++) surname[k - 1] = s[k]
  split("Mario Giulia Luca Francesca Marco Chiara", s, " ")
  for (k = 1; k <= 6; k++) given[k - 1] = s[k]
  split("Milano Torino Napoli Bologna Firenze", s, " ")
  for (k = 1; k <= 5; k++) city[k - 1] = s[k]
  split("Impiegato Quadro Dirigente Tecnico", s, " ")
  for (k = 1; k <= 4; k++) qualification[k - 1] = s[k]
  split("Vendite Acquisti Amministrazione Produzione Logistica", s, " ")
  for (k = 1; k <= 5; k++) department[k - 1] = s[k]
  split("Biglietti del treno,Ricevute dei pasti,Ricevute del taxi,Pedaggi autostradali,Parcheggi,Albergo", document, ",")

  printf "["
  for (i = first; i <= last; i++) {
    printf "%s{", (i > first ? "," : "")
    fields = 0
    if (kind == "notes") note(i); else employee(i)
    printf "}"
  }
  print "]"
}
