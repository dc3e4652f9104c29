#!/usr/bin/env bash
# Builds the browser version from a desktop build's data and plays it in
# Debian's chromium, Firefox ESR and WebKitGTK: on a desktop
# (tests/web/browser_test.js), on phones and tablets by touch
# (tests/web/touch_test.js), a game by taps on the picture alone
# (tests/web/touch_journey_test.js), a room by touch with undo and a reload
# mid-room (tests/web/room_touch_test.js), the pad's layout on phones of every
# size and its phone-app ways (tests/web/pad_layout_test.js), two tabs saving
# the settings in turn (tests/web/two_tabs_test.js), the page in the
# browser's language (tests/web/page_language_test.js); checks the page's zip.
#
#   scripts/test-web.sh [DESKTOP_BUILD]     (default build-test)
#
# DESKTOP_BUILD must hold the game's data, pentavale_screenshots (the frames
# to match) and pv_bot_plan (the input that clears room 1, by the pad and
# by touch, and the room of BLOCKS).
set -euo pipefail
cd "$(dirname "$0")/.."
desktop=$(cd "${1:-build-test}" && pwd)
page_build=$desktop-web
source scripts/lib.sh
install_deps play test web

scripts/build-web.sh --data "$desktop/game" "$page_build"

if [ ! -d tests/web/node_modules/puppeteer-core ]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=0
(cd "$desktop/game" &&
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$desktop/tools/screenshots/pentavale_screenshots" "$work" >/dev/null &&
  "$desktop/tools/bot/pv_bot_plan" 1 >"$work/plan.txt" &&
  "$desktop/tools/bot/pv_bot_plan" BLOCKS >"$work/blocks-plan.txt" &&
  "$desktop/tools/bot/pv_bot_plan" --touch 1 >"$work/touch-plan.txt")
/usr/bin/python3 tests/web/check_zip.py "$page_build/page" "$page_build/pentavale-web.zip"

# Every suite in every engine: Debian's chromium (DevTools), Firefox ESR
# (WebDriver BiDi) and WebKitGTK (its WebDriver, on an Xvfb of its own). A
# suite takes the same arguments in each; a check an engine cannot make says
# so and the rest run. A new suite joins by a line here: its file, how long
# one engine may take and, when it runs in some engines only, which.
suites=(
  "browser_test.js 600"
  "touch_test.js 900"
  "touch_journey_test.js 900"
  "room_touch_test.js 600"
  "pad_layout_test.js 600"
  "two_tabs_test.js 300"
  "page_language_test.js 300"
)
engines=(chromium firefox webkit)
for suite in "${suites[@]}"; do
  read -r file limit only <<<"$suite"
  for engine in ${only:-${engines[@]}}; do
    timeout "$limit" node "tests/web/$file" --engine "$engine" --page "$page_build/page" --shots "$work" \
      --facts "$desktop/facts.json" \
      --plan "$work/plan.txt" --touch-plan "$work/touch-plan.txt" --made-plan "$work/blocks-plan.txt"
  done
done
