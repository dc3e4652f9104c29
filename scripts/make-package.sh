#!/usr/bin/env bash
# Builds the Debian package: a release build with Debian's hardening flags in
# build-package/ (or the folder given), packed by CPack.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-package}
source scripts/lib.sh
install_deps play package
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DPV_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
      "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
      "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" \
      -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
# Only what the package holds; the room tools and the solver are not needed.
cmake --build "$dir" -j2 --target pentavale desktop_files
(cd "$dir" && rm -f pentavale_*.deb && cpack -G DEB >/dev/null)
ls "$dir"/pentavale_*.deb
