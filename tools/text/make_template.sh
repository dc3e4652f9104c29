#!/usr/bin/env bash
# Writes the template of the player's texts, po/pentavale.pot, from the tr()
# calls and N_ marks of the game's sources, the N_ marks of the picture
# recipes (the words a picture carries), the desktop entry and AppStream
# metainfo under packaging/ and the browser page's texts, with xgettext
# (Debian's gettext).
#
#   tools/text/make_template.sh [OUT]   (default: po/pentavale.pot)
#
# The template carries no creation date and no line numbers, and is sorted by
# text, so the same texts give the same bytes whatever moves in the sources.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(realpath -m "${1:-$root/po/pentavale.pot}")
cd "$root"
common=(--add-comments=TRANSLATORS: --add-location=file --sort-output --package-name=Pentavale
  --msgid-bugs-address=https://tarvenic.example/pentavale --copyright-holder="the Tarvenic studio team")
mapfile -t sources < <(find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
xgettext --from-code=UTF-8 --language=C++ --keyword= \
  --keyword=tr --keyword=trc:1c,2 --keyword=trn:1,2 --keyword=N_ --keyword=NC_:1c,2 \
  --flag=textf:1:c-format "${common[@]}" -o "$out.new" "${sources[@]}"
# The joined pass reads the first as UTF-8, which it is.
sed -i "s/charset=CHARSET/charset=UTF-8/" "$out.new"
mapfile -t recipes < <(find assets/graphics/recipes -name '*.py' | LC_ALL=C sort)
xgettext --from-code=UTF-8 --language=Python --keyword= --keyword=N_ \
  "${common[@]}" -j -o "$out.new" "${recipes[@]}"
# The desktop entry's words (its name stays Pentavale in every language).
xgettext --from-code=UTF-8 --language=Desktop --keyword= --keyword=GenericName --keyword=Comment \
  --keyword=Keywords "${common[@]}" -j -o "$out.new" packaging/pentavale.desktop
xgettext --from-code=UTF-8 --its=/usr/share/gettext/its/metainfo.its "${common[@]}" -j -o "$out.new" \
  packaging/pentavale.metainfo.xml.in
# The browser page's texts, found by tools/web/page_texts.py.
/usr/bin/python3 tools/web/page_texts.py web/index.html "$out.page.po"
xgettext --language=PO "${common[@]}" -j -o "$out.new" "$out.page.po"
rm "$out.page.po"
sed -i '/^"POT-Creation-Date: /d' "$out.new"
mv "$out.new" "$out"
