#!/usr/bin/env bash
# Installs what QvPrint needs, builds it and starts the service:
# with its window where a display exists, headless (log on standard output) where none does.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
exec ./build/service/QvPrint "$@"
