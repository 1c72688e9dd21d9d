#!/bin/sh
# Avvia Quarvesto, o la sua riga di comando quando è chiamato quarvesto-cli, su
# una cartella dei dati: quella data con --folder, altrimenti $QUARVESTO_FOLDER,
# altrimenti QUARVESTO_FOLDER di /etc/default/quarvesto (valida per ogni utente
# del computer), altrimenti ~/Quarvesto, creata al primo uso e leggibile solo
# dal suo utente. I programmi stanno nella cartella privata del pacchetto,
# ../lib/quarvesto accanto a questo script.
set -eu
here=$(dirname "$(readlink -f "$0")")
programs=$here/../lib/quarvesto
# /etc/default/quarvesto: con il pacchetto installato, /usr/bin/../../etc.
defaults=$(readlink -m "$here/../../etc/default/quarvesto")
case $(basename "$0") in
  quarvesto-cli) program=$programs/quarvesto-cli ;;
  *) program=$programs/Quarvesto ;;
esac

fail() {
  echo "$(basename "$0"): $*" >&2
  exit 2
}

# Legge il file delle impostazioni come righe CHIAVE=VALORE, senza eseguirle:
# righe vuote e commenti (#) ignorati, virgolette attorno al valore facoltative,
# spazi nel valore conservati, chiavi sconosciute ignorate. Una riga di altra
# forma ferma il comando, indicata per numero.
read_defaults() {
  number=0
  while IFS= read -r line || [ -n "$line" ]; do
    number=$((number + 1))
    line=$(printf '%s' "$line" | sed 's/^[[:space:]]*//; s/[[:space:]]*$//')
    case $line in
      '' | '#'*) continue ;;
    esac
    key=${line%%=*}
    case $key in
      "$line" | '' | [0-9]* | *[!A-Za-z0-9_]*)
        fail "$1, riga $number: non è nella forma CHIAVE=VALORE: $line"
        ;;
    esac
    value=${line#*=}
    case $value in
      \"*\" | \'*\')
        if [ ${#value} -ge 2 ]; then
          value=${value#?}
          value=${value%?}
        fi
        ;;
    esac
    if [ "$key" = QUARVESTO_FOLDER ]; then QUARVESTO_FOLDER=$value; fi
  done <"$1"
}

# --folder sceglie la cartella; --help e --version della riga di comando non
# ne riguardano alcuna.
for argument; do
  case $(basename "$program")$argument in
    *--folder | quarvesto-cli--help | quarvesto-cli--version) exec "$program" "$@" ;;
  esac
done
if [ -z "${QUARVESTO_FOLDER:-}" ] && [ -r "$defaults" ]; then
  read_defaults "$defaults"
fi
if [ -z "${QUARVESTO_FOLDER:-}" ]; then
  if [ -z "${HOME:-}" ]; then
    fail "nessuna cartella dei dati: indicare --folder CARTELLA o QUARVESTO_FOLDER (HOME non è impostata)"
  fi
  QUARVESTO_FOLDER=$HOME/Quarvesto
  if [ ! -e "$QUARVESTO_FOLDER" ]; then
    mkdir -m 700 "$QUARVESTO_FOLDER" || fail "impossibile creare la cartella dei dati $QUARVESTO_FOLDER"
  fi
fi
exec "$program" --folder "$QUARVESTO_FOLDER" "$@"
