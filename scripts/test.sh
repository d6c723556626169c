#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test with CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 "$@")
# Every fuzz target for a bounded time (QV_FUZZ_SECONDS each, 20 by default); any finding fails.
./scripts/fuzz.sh all "${QV_FUZZ_SECONDS:-20}"
