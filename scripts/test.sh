#!/usr/bin/env bash
# Installs what the tests need, builds everything, runs every test with CTest, then the fuzz
# targets and the package test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 "$@")
# Only on a full run (arguments select some CTest tests): every fuzz target for a bounded time
# (QV_FUZZ_SECONDS each, 20 by default; any finding fails), then the Debian package, installed
# and used as an ordinary user, then removed (root only; it changes the machine).
if [ $# -eq 0 ]; then
  ./scripts/fuzz.sh all "${QV_FUZZ_SECONDS:-20}"
  ./tests/package/package_test.sh
fi
