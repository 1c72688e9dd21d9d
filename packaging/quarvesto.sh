#!/bin/sh
# Starts Quarvesto, or its command line when called as quarvesto-cli, on a data
# folder: the one given with --folder, else $QUARVESTO_FOLDER, which
# /etc/default/quarvesto may set for every user of the computer, else
# ~/Quarvesto, made on first use. The programs themselves live in the
# package's private folder beside this script's ../lib.
set -e
programs=$(dirname "$(readlink -f "$0")")/../lib/quarvesto
case $(basename "$0") in
  quarvesto-cli) program=$programs/quarvesto-cli ;;
  *) program=$programs/Quarvesto ;;
esac
for argument in "$@"; do
  if [ "$argument" = --folder ]; then exec "$program" "$@"; fi
done
if [ -z "${QUARVESTO_FOLDER:-}" ] && [ -r /etc/default/quarvesto ]; then
  . /etc/default/quarvesto
fi
if [ -z "${QUARVESTO_FOLDER:-}" ]; then
  QUARVESTO_FOLDER=$HOME/Quarvesto
  mkdir -p "$QUARVESTO_FOLDER"
fi
exec "$program" --folder "$QUARVESTO_FOLDER" "$@"
