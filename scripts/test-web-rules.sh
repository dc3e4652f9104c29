#!/usr/bin/env bash
# The rules' tests compiled to WebAssembly with Debian's emscripten and run
# by node: the rules as the browser runs them, the made rooms' pinned codes
# among them.
#
#   scripts/test-web-rules.sh [BUILD_DIR]     (default build-web-rules)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${1:-build-web-rules}")
source scripts/lib.sh
install_deps test web
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
mkdir -p "$build"
gtest=/usr/src/googletest/googletest
em++ -O2 -std=c++17 -DGTEST_HAS_PTHREAD=0 -Isrc -Itests -I"$gtest/include" -I"$gtest" \
  src/rules/*.cpp src/platform/file_open.cpp tests/rules/*_test.cpp "$gtest/src/gtest-all.cc" "$gtest/src/gtest_main.cc" \
  -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -o "$build/rules_tests.js"
# This emscripten loads its program with fetch wherever there is one, and
# node's takes no file names: node without it reads the file instead.
cd "$build" && node --no-experimental-fetch rules_tests.js
