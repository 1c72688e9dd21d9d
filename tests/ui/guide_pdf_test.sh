#!/bin/sh
# Guida.pdf as the build writes it: A4 pages holding every help topic, the
# keys of the working windows and the password of a new installation.
#   guide_pdf_test.sh GUIDE.pdf PASSWORD
set -eu
guide=$1
password=$2

status=0
pdfinfo "$guide" | grep -q '^Page size:.*(A4)' || { echo "Guida.pdf: the pages are not A4"; status=1; }
# Words only, whatever the lines the layout breaks them into.
text=$(pdftotext "$guide" - | tr -s ' \n' '  ')
for expected in "Uno sguardo a Quarvesto" "App Gestione Note Spese" "App Archivio Dipendenti" \
  "Esportazione archivio Note Spese in Excel" "password iniziale $password" "Ctrl+Maiusc+P anteprima di stampa"; do
  case "$text" in
    *"$expected"*) ;;
    *) echo "Guida.pdf: missing \"$expected\""; status=1 ;;
  esac
done
exit $status
