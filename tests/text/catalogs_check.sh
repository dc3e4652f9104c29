#!/usr/bin/env bash
# The player's texts and their catalogs: the template holds every text the
# sources mark (a text added without running tools/text/make_template.sh
# fails), each language po/LINGUAS lists has its catalog, every catalog is
# listed, and each passes msgfmt --check (format strings against their
# English) with every text translated: none missing, none fuzzy.
#
#   tests/text/catalogs_check.sh SOURCE_DIR
set -euo pipefail
src=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

"$src/tools/text/make_template.sh" "$scratch/pentavale.pot"
if ! diff -u "$src/po/pentavale.pot" "$scratch/pentavale.pot"; then
  echo "FAIL: po/pentavale.pot does not match the sources: run tools/text/make_template.sh," \
       "then msgmerge --update each catalog and translate what is new"
  status=1
fi

mapfile -t languages < <(sed 's/#.*//; s/[[:space:]]//g; /^$/d' "$src/po/LINGUAS")
for po in "$src"/po/*.po; do
  [ -e "$po" ] || continue
  language=$(basename "$po" .po)
  if ! printf '%s\n' "${languages[@]}" | grep -qx "$language"; then
    echo "FAIL: po/$language.po is not listed in po/LINGUAS"
    status=1
  fi
done
for language in "${languages[@]}"; do
  po=$src/po/$language.po
  if [ ! -e "$po" ]; then
    echo "FAIL: po/LINGUAS lists $language, but there is no po/$language.po"
    status=1
    continue
  fi
  if ! stats=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1); then
    echo "$stats"
    echo "FAIL: po/$language.po does not compile cleanly"
    status=1
    continue
  fi
  echo "$language: $stats"
  if grep -q 'fuzzy\|untranslated' <<<"$stats"; then
    echo "FAIL: po/$language.po has texts not translated, or fuzzy"
    status=1
  fi
  if ! LC_ALL=C msgcmp "$po" "$src/po/pentavale.pot"; then
    echo "FAIL: po/$language.po lacks texts of the template: msgmerge --update it"
    status=1
  fi
done
exit "$status"
