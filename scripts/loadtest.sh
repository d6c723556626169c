#!/usr/bin/env bash
# Load test of the print service (not part of CTest): starts QvPrint --headless with its own
# config folder (alias Counter on the built-in PDF printer, files in a temporary folder), opens
# 200 connections that send 5 jobs each, and checks every reply. Takes about ten minutes:
# the worker paces jobs half a second apart.
#   [JOB_GAP_MS=500] [RECEIPT_PAUSE_MS=0] scripts/loadtest.sh [CONNECTIONS=200] [JOBS_PER_CONNECTION=5]
# JOB_GAP_MS and RECEIPT_PAUSE_MS become the service's [Queue] JobGapMs and ReceiptPauseMs.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD_DIR:-build}
cmake --build "$BUILD" --target QvPrint qvprint_loadtest -j2 >/dev/null

work=$(mktemp -d)
chmod 0700 "$work"
trap 'kill "$service" 2>/dev/null || true; rm -rf "$work"' EXIT
printf 'Counter=QvPrint PDF\r\n' > "$work/printer.ini"
printf '[Main]\r\nLanguage=3\r\n[Output]\r\nPdfOutputDir=%s/pdf\r\n[Queue]\r\nJobGapMs=%s\r\nReceiptPauseMs=%s\r\n' \
  "$work" "${JOB_GAP_MS:-500}" "${RECEIPT_PAUSE_MS:-0}" > "$work/config.ini"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen \
  "$BUILD/service/QvPrint" --headless --port "$port" --config-dir "$work" > "$work/service.log" 2>&1 &
service=$!
for _ in $(seq 1 100); do grep -q "started" "$work/service.log" && break; sleep 0.1; done

status=0
"$BUILD/tests/server/qvprint_loadtest" "$port" "${1:-200}" "${2:-5}" || status=$?
echo "pages printed: $(find "$work/pdf" -name '*.pdf' 2>/dev/null | wc -l)"
echo "service log lines: $(wc -l < "$work/service.log")"
kill -TERM "$service"
wait "$service" || true
exit $status
