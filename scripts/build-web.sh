#!/usr/bin/env bash
# Builds the browser version of the game: the libraries (cached, see
# build-web-deps.sh), the game's data through a desktop build, and the page.
#
#   scripts/build-web.sh [--data GAME_DIR] [BUILD_DIR]
#
# BUILD_DIR defaults to build-web; the page lands in BUILD_DIR/page. Without
# --data the data comes from a desktop build in BUILD_DIR-host. The page's
# facts come from the same desktop build (its facts.json, beside GAME_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."

data=
while [ $# -gt 0 ]; do
  case $1 in
    --data) data=$(cd "$2" && pwd); shift 2 ;;
    -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
    *) break ;;
  esac
done
build=${1:-build-web}
source scripts/lib.sh
install_deps play web
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

deps=$(scripts/build-web-deps.sh | tail -1)
if [ -z "$data" ]; then
  cmake -S . -B "$build-host" -DPV_TESTS=OFF >/dev/null
  cmake --build "$build-host" --target game_data game_facts -j2
  data=$(cd "$build-host/game" && pwd)
fi
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPV_WEB_DEPS="$deps" -DPV_GAME_DATA="$data" >/dev/null
cmake --build "$build" -j2
echo "The page is in $build/page: serve it with  (cd $build/page && python3 -m http.server)"
