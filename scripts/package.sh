#!/usr/bin/env bash
# Builds the Debian package from the build tree (reusing what is already built):
# build/qvprint_<version>_<arch>.deb. Install it with: apt-get install ./build/qvprint_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD_DIR:-build}
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# The installed programs keep their settings out of /usr/bin by knowing that they live there.
cmake -S . -B "$BUILD" -DCMAKE_INSTALL_PREFIX=/usr "${launcher[@]}" >/dev/null
# cpack builds everything first (the "preinstall" step): a no-op after scripts/build.sh.
cmake --build "$BUILD" -j"$(nproc)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
arch=$(dpkg --print-architecture)
rm -f "$BUILD/qvprint_${version}_${arch}.deb"
(cd "$BUILD" && cpack -G DEB >/dev/null)
deb="$BUILD/qvprint_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "package: $deb was not made" >&2; exit 1; }
echo "package: $deb"
