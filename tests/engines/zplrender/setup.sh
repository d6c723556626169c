#!/usr/bin/env bash
# Installs the independent ZPL renderer the label tests read our ZPL back with (npm package
# zpl-renderer-js, a WebAssembly build) into PREFIX/node_modules. Quick when it is there.
# Without Node.js or npm it fails: scripts/install-deps.sh installs them. When the registry
# cannot be reached it says so and succeeds, and tst_zpl_render skips with that message.
set -euo pipefail
PREFIX=${1:?usage: setup.sh PREFIX}
VERSION=3.4.0
PACKAGE=zpl-renderer-js
for tool in node npm; do
  command -v "$tool" >/dev/null || { echo "setup.sh: $tool is missing (scripts/install-deps.sh installs nodejs and npm)" >&2; exit 1; }
done
installed="$PREFIX/node_modules/$PACKAGE/package.json"
if [ -f "$installed" ] && grep -q "\"version\": \"$VERSION\"" "$installed"; then
  echo "setup.sh: $PACKAGE $VERSION present"
  exit 0
fi
mkdir -p "$PREFIX"
rm -f "$PREFIX/unreachable"
if ! timeout 60 npm ping >/dev/null 2>&1; then
  echo "setup.sh: the npm registry cannot be reached; $PACKAGE is not installed" | tee "$PREFIX/unreachable" >&2
  exit 0
fi
timeout 300 npm install --prefix "$PREFIX" --no-audit --no-fund --no-save "$PACKAGE@$VERSION"
