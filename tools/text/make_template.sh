#!/usr/bin/env bash
# Writes the template of the player's texts, po/pentavale.pot, from the tr()
# calls and N_ marks of the game's sources, with xgettext (Debian's gettext).
#
#   tools/text/make_template.sh [OUT]   (default: po/pentavale.pot)
#
# The template carries no creation date and no line numbers, and is sorted by
# text, so the same texts give the same bytes whatever moves in the sources.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(realpath -m "${1:-$root/po/pentavale.pot}")
cd "$root"
mapfile -t sources < <(find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
xgettext --from-code=UTF-8 --language=C++ --keyword= \
  --keyword=tr --keyword=trc:1c,2 --keyword=trn:1,2 --keyword=N_ --keyword=NC_:1c,2 \
  --flag=textf:1:c-format --add-comments=TRANSLATORS: --add-location=file --sort-output \
  --package-name=Pentavale --msgid-bugs-address=https://tarvenic.example/pentavale \
  --copyright-holder="the Tarvenic studio team" \
  -o - "${sources[@]}" | sed '/^"POT-Creation-Date: /d' > "$out.new"
mv "$out.new" "$out"
