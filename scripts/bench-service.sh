#!/usr/bin/env bash
# Measures the running service from the outside, side by side with a minimal Qt WebSocket
# server in the same run (not part of CTest; the figures depend on the machine):
#   1. start: time until the port accepts, and resident memory after a second idle; beside the
#      minimal server also the same server with a QGuiApplication (minimal-gui), the floor for
#      any program that paints text;
#   2. a job at an idle service, send to reply, on the built-in PDF printer and on the CUPS
#      raw queue QvCapture, with the default pacing;
#   3. 1000 jobs over 200 connections with JobGapMs=0 ReceiptPauseMs=0, while another
#      connection asks /version every 10 ms; then 1000 more, to see whether memory stays flat;
#   4. /version round trips at an idle service and while a job's picture download hangs.
#   scripts/bench-service.sh [RUNS=7]
# With BEFORE=/path/to/an/older/QvPrint, sections 1 and 3 also measure that program in the same
# run, alternating with the built one, so a change is seen side by side on the same load.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD_DIR:-build}
RUNS=${1:-7}
cmake --build "$BUILD" --target QvPrint qvprint_servicebench qvprint_minimalserver qvprint_minimalguiserver -j2 >/dev/null
./scripts/cups-setup.sh >/dev/null

bench="$BUILD/tests/server/qvprint_servicebench"
work=$(mktemp -d)
chmod 0700 "$work"
service=""
trap 'if [ -n "$service" ]; then kill "$service" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
printf 'Counter=QvPrint PDF\r\nRaw=QvCapture\r\n' > "$work/printer.ini"
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
write_config() {   # JOB_GAP_MS RECEIPT_PAUSE_MS
  printf '[Main]\r\nLanguage=3\r\n[Output]\r\nPdfOutputDir=%s/pdf\r\n[Queue]\r\nJobGapMs=%s\r\nReceiptPauseMs=%s\r\n' \
    "$work" "$1" "$2" > "$work/config.ini"
}
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
BEFORE=${BEFORE:-}
start_service() {   # PORT [PROGRAM]
  XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen \
    "${2:-$BUILD/service/QvPrint}" --headless --port "$1" --config-dir "$work" > "$work/service.log" 2>&1 &
  service=$!
  for _ in $(seq 1 100); do grep -q "started" "$work/service.log" && return; sleep 0.1; done
  echo "the service did not start"; cat "$work/service.log"; exit 1
}
stop_service() {
  kill -TERM "$service"; wait "$service" || true; service=""
}

echo "== 1. start to listen and idle memory, median of $RUNS runs each, alternating"
write_config 500 0
: > "$work/minimal.txt"; : > "$work/minimal-gui.txt"; : > "$work/service.txt"; : > "$work/before.txt"
whos="minimal minimal-gui service"
if [ -n "$BEFORE" ]; then whos="minimal minimal-gui before service"; fi
for _ in $(seq 1 "$RUNS"); do
  port=$(free_port)
  "$bench" startup "$port" "$BUILD/tests/server/qvprint_minimalserver" "$port" >> "$work/minimal.txt"
  port=$(free_port)
  XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen \
    "$bench" startup "$port" "$BUILD/tests/server/qvprint_minimalguiserver" "$port" >> "$work/minimal-gui.txt"
  port=$(free_port)
  XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen \
    "$bench" startup "$port" "$BUILD/service/QvPrint" --headless --port "$port" --config-dir "$work" >> "$work/service.txt"
  if [ -n "$BEFORE" ]; then
    port=$(free_port)
    XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen \
      "$bench" startup "$port" "$BEFORE" --headless --port "$port" --config-dir "$work" >> "$work/before.txt"
  fi
done
for who in $whos; do
  ms=$(sed 's/.*listen_ms=\([0-9.]*\).*/\1/' "$work/$who.txt" | median)
  kb=$(sed 's/.*rss_kb=\([0-9]*\).*/\1/' "$work/$who.txt" | median)
  echo "$who: listen ${ms} ms, rss ${kb} kB"
  eval "${who//-/_}_ms=$ms ${who//-/_}_kb=$kb"
done
awk -v a="$service_ms" -v b="$minimal_ms" -v c="$service_kb" -v d="$minimal_kb" \
  'BEGIN { printf "ratio service/minimal: start %.2fx, rss %.2fx\n", a / b, c / d }'
awk -v a="$minimal_gui_ms" -v b="$minimal_ms" -v c="$minimal_gui_kb" -v d="$minimal_kb" \
  'BEGIN { printf "ratio minimal-gui/minimal: start %.2fx, rss %.2fx\n", a / b, c / d }'
awk -v a="$service_ms" -v b="$minimal_gui_ms" -v c="$service_kb" -v d="$minimal_gui_kb" \
  'BEGIN { printf "ratio service/minimal-gui: start %.2fx, rss %.2fx\n", a / b, c / d }'
if [ -n "$BEFORE" ]; then
  awk -v a="$before_ms" -v b="$minimal_ms" -v c="$before_kb" -v d="$minimal_kb" \
    'BEGIN { printf "ratio before/minimal: start %.2fx, rss %.2fx\n", a / b, c / d }'
fi

echo "== 2. a job at an idle service (default pacing: JobGapMs=500, ReceiptPauseMs=0)"
port=$(free_port)
start_service "$port"
"$bench" idle "$port" Counter 20 700
"$bench" idle "$port" Raw 20 700
stop_service

echo "== 3. 1000 jobs over 200 connections, JobGapMs=0 ReceiptPauseMs=0"
write_config 0 0
memory_over_jobs() {   # LABEL PROGRAM
  port=$(free_port)
  start_service "$port" "$2"
  before=$(rss_kb "$service")
  # Read once the service has been idle for a second, as after a burst in real use.
  "$bench" stream "$port" 200 5
  sleep 1
  after_first=$(rss_kb "$service")
  "$bench" stream "$port" 200 5
  sleep 1
  after_second=$(rss_kb "$service")
  echo "$1 rss: before ${before} kB, after 1000 jobs ${after_first} kB, after 2000 jobs ${after_second} kB"
  stop_service
}
if [ -n "$BEFORE" ]; then memory_over_jobs before "$BEFORE"; fi
memory_over_jobs service "$BUILD/service/QvPrint"

echo "== 4. /version while a picture download hangs (PictureTimeoutSec=5)"
printf '[Main]\r\nLanguage=3\r\n[Output]\r\nPdfOutputDir=%s/pdf\r\n[Limits]\r\nPictureTimeoutSec=5\r\n' "$work" \
  > "$work/config.ini"
port=$(free_port)
start_service "$port"
"$bench" hang "$port" Counter 200
stop_service
