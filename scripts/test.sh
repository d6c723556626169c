#!/usr/bin/env bash
# Installs what the tests need, builds everything, runs every test with CTest, then the
# package test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 "$@")
# The Debian package, installed and used as an ordinary user, then removed (root only; it
# changes the machine). Only on a full run: arguments select some CTest tests.
if [ $# -eq 0 ]; then
  ./tests/package/package_test.sh
fi
