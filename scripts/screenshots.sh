#!/usr/bin/env bash
# Takes the pictures of the service's windows shown in the README (docs/*.png), on the
# offscreen platform: no display, no printer and no settings of the user are needed.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" >/dev/null
cmake --build "$BUILD_DIR" --target gui_screenshots -j2
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/tests/gui/gui_screenshots" docs
