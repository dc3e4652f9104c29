#!/usr/bin/env bash
# Builds the browser version from a desktop build's data and plays it in
# Debian's chromium: on a desktop (tests/web/browser_test.js), on phones and
# tablets by touch (tests/web/touch_test.js), a game by taps on the picture
# alone (tests/web/touch_journey_test.js), a room by touch with undo and a
# reload mid-room (tests/web/room_touch_test.js), the pad's layout on phones of
# every size and its phone-app ways (tests/web/pad_layout_test.js); checks the
# page's zip.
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
timeout 600 node tests/web/browser_test.js --page "$page_build/page" --shots "$work" --plan "$work/plan.txt" \
  --made-plan "$work/blocks-plan.txt"
timeout 600 node tests/web/pad_layout_test.js --page "$page_build/page"
timeout 900 node tests/web/touch_test.js --page "$page_build/page" --shots "$work" --plan "$work/plan.txt" \
  --touch-plan "$work/touch-plan.txt"
timeout 900 node tests/web/touch_journey_test.js --page "$page_build/page" --touch-plan "$work/touch-plan.txt"
timeout 600 node tests/web/room_touch_test.js --page "$page_build/page" --touch-plan "$work/touch-plan.txt"
