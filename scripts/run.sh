#!/usr/bin/env bash
# Installs what QvPrint needs, builds the service and starts it:
# with its window where a display exists, headless (log on standard output) where none does.
# Only what changed is built, and only the service and what it needs (not the tests): when
# nothing changed, it starts at once. ./scripts/build.sh builds everything.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
if [ ! -f build/CMakeCache.txt ]; then
  launcher=()
  if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
fi
# A changed CMakeLists.txt makes this step configure again by itself.
cmake --build build -j"$(nproc)" --target QvPrint
exec ./build/service/QvPrint "$@"
