#!/usr/bin/env bash
# What the job journal costs, measured side by side in one run against the service as it was
# just before the journal came in (not part of CTest; the figures depend on the machine):
#   1. a job at an idle service, send to reply, on the built-in PDF printer (alias Counter) and on
#      the CUPS raw queue QvCapture (alias Raw), default pacing (JobGapMs=500): the old endpoint
#      on both builds, and /jobs (send to "spooled") on this one; ROUNDS rounds alternating the
#      two builds, median of the rounds' medians;
#   2. 1000 jobs over 200 connections with JobGapMs=0 ReceiptPauseMs=0: the old endpoint on both
#      builds, /jobs (each job with its own id, until every id is "spooled") on this one;
#   3. reading back a journal of 10,000 unfinished jobs: bench_jobjournal's
#      BM_RecoverTenThousandJobs, and this service's start to listen with such a journal beside
#      its start with an empty one.
#   scripts/bench-delivery.sh [ROUNDS=5]
# The older build is made once from `git archive` of BASELINE (default: main as it was when the
# journal was merged into it, the second parent of that merge) into BASELINE_DIR (default
# /tmp/qvprint-baseline), outside this tree, and kept there for the next run.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD_DIR:-build}
ROUNDS=${1:-5}
JOBS=${BUILD_JOBS:-4}
# b4890c4 "Merge main into delivery", which main then took: its second parent is main without the journal.
BASELINE=${BASELINE:-318c5793f92d2c7ba794a3df267f719e992ebf9c}
BASELINE_DIR=${BASELINE_DIR:-/tmp/qvprint-baseline}

baseline=$(git rev-parse --verify "$BASELINE^{commit}")
if git cat-file -e "$baseline:service/delivery/JobJournal.cpp" 2>/dev/null; then
  echo "BASELINE $baseline already has the job journal: pick a commit from before it" >&2
  exit 1
fi
cmake --build "$BUILD" --target QvPrint qvprint_servicebench bench_jobjournal -j"$JOBS" >/dev/null

base_root="$BASELINE_DIR/${baseline:0:12}"
before="$base_root/build/service/QvPrint"
if [ ! -x "$before" ] || [ "$(cat "$base_root/commit" 2>/dev/null)" != "$baseline" ]; then
  echo "== building the service of ${baseline:0:12} (once) in $base_root"
  rm -rf "$base_root"
  mkdir -p "$base_root/src"
  git archive "$baseline" | tar -x -C "$base_root/src"
  launcher=()
  if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  generator=()
  if command -v ninja >/dev/null; then generator=(-G Ninja); fi
  cmake -S "$base_root/src" -B "$base_root/build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF "${launcher[@]}" >/dev/null
  cmake --build "$base_root/build" --target QvPrint -j"$JOBS" >/dev/null
  echo "$baseline" > "$base_root/commit"
fi
after="$BUILD/service/QvPrint"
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
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
field() { sed -n "s/^\(.* \)\{0,1\}$1=\([0-9.]*\).*/\2/p"; }   # NAME: the number after "NAME=" in a line
rate() { sed -n 's|.* \([0-9.]*\) jobs/s.*|\1|p'; }
start_service() {   # PORT PROGRAM
  XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen \
    "$2" --headless --port "$1" --config-dir "$work" > "$work/service.log" 2>&1 &
  service=$!
  for _ in $(seq 1 200); do grep -q "started" "$work/service.log" && return; sleep 0.1; done
  echo "the service did not start"; cat "$work/service.log"; exit 1
}
stop_service() {
  kill -TERM "$service"; wait "$service" || true; service=""
}
fresh_journal() { rm -f "$work"/jobs.sqlite*; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2fx", a / b }'; }

echo "== 1. a job at an idle service, send to reply (JobGapMs=500), $ROUNDS rounds of 20 jobs per printer"
write_config 500 0
for f in before-Counter before-Raw after-Counter after-Raw jobs-Counter jobs-Raw; do : > "$work/$f.txt"; done
for round in $(seq 1 "$ROUNDS"); do
  # The two builds take turns opening the round, so that neither always meets a warmer machine.
  order="before after"
  if [ $((round % 2)) -eq 0 ]; then order="after before"; fi
  for who in $order; do
    program=$before
    if [ "$who" = after ]; then program=$after; fresh_journal; fi
    port=$(free_port)
    start_service "$port" "$program"
    for alias in Counter Raw; do
      "$bench" idle "$port" "$alias" 20 700 | field median >> "$work/$who-$alias.txt"
      if [ "$who" = after ]; then "$bench" jobs-idle "$port" "$alias" 20 700 | field median >> "$work/jobs-$alias.txt"; fi
    done
    stop_service
  done
done
printf '%-34s %12s %12s %8s\n' "median of round medians" "before ms" "journal ms" ratio
for alias in Counter Raw; do
  b=$(median < "$work/before-$alias.txt")
  a=$(median < "$work/after-$alias.txt")
  j=$(median < "$work/jobs-$alias.txt")
  printf '%-34s %12s %12s %8s\n' "$alias, old endpoint" "$b" "$a" "$(ratio "$a" "$b")"
  printf '%-34s %12s %12s %8s\n' "$alias, /jobs to spooled" "$b" "$j" "$(ratio "$j" "$b")"
done
echo "(goal: at most 1.20x)"

echo "== 2. 1000 jobs over 200 connections, JobGapMs=0 ReceiptPauseMs=0"
write_config 0 0
for f in before-stream after-stream jobs-stream; do : > "$work/$f.txt"; done
for round in $(seq 1 "$ROUNDS"); do
  port=$(free_port)
  start_service "$port" "$before"
  "$bench" stream "$port" 200 5 | tee -a "$work/before-stream.log" | rate >> "$work/before-stream.txt"
  stop_service
  fresh_journal
  port=$(free_port)
  start_service "$port" "$after"
  "$bench" stream "$port" 200 5 | tee -a "$work/after-stream.log" | rate >> "$work/after-stream.txt"
  "$bench" jobs-stream "$port" 200 5 | tee -a "$work/jobs-stream.log" | rate >> "$work/jobs-stream.txt"
  stop_service
done
b=$(median < "$work/before-stream.txt")
a=$(median < "$work/after-stream.txt")
j=$(median < "$work/jobs-stream.txt")
printf '%-34s %12s %8s\n' "median of $ROUNDS rounds" "jobs/s" "of before"
printf '%-34s %12s %8s\n' "before, old endpoint" "$b" "1.00x"
printf '%-34s %12s %8s\n' "journal, old endpoint" "$a" "$(ratio "$a" "$b")"
printf '%-34s %12s %8s\n' "journal, /jobs to spooled" "$j" "$(ratio "$j" "$b")"
echo "(goal: /jobs at least 150 jobs/s)"

echo "== 3. reading back a journal of 10,000 unfinished jobs"
"$BUILD/tests/delivery/bench_jobjournal" --benchmark_filter=BM_RecoverTenThousandJobs 2>/dev/null |
  grep BM_RecoverTenThousandJobs
write_config 500 0
fresh_journal
port=$(free_port)
start_service "$port" "$after"   # makes an empty journal of this build's schema
stop_service
cp "$work/jobs.sqlite" "$work/empty.sqlite"
python3 - "$work/jobs.sqlite" <<'PY'
import sqlite3, sys, time
db = sqlite3.connect(sys.argv[1])
now = int(time.time() * 1000)
text = ("QvPrintPaper|Counter|Custom|80|60|1&label|5|4|70|8|Arial|12|#000000||1|1|Order %d"
        "&horizontalline|5|14|70|1|#000000&qrcode|45|17|4|#000000|#FFFFFF|ORDER-%d")
db.executemany("INSERT INTO jobs(client_id, document, text, state, created_ms, updated_ms) "
               "VALUES(?, 'PrintReceipt', ?, 'queued', ?, ?)",
               (("recover-%d" % n, text % (n, n), now, now) for n in range(10000)))
db.commit()
db.close()
PY
cp "$work/jobs.sqlite" "$work/full.sqlite"
: > "$work/start-empty.txt"; : > "$work/start-full.txt"
for _ in $(seq 1 "$ROUNDS"); do
  for journal in empty full; do
    rm -f "$work"/jobs.sqlite*
    cp "$work/$journal.sqlite" "$work/jobs.sqlite"
    port=$(free_port)
    XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen "$bench" startup "$port" "$after" --headless --port "$port" \
      --config-dir "$work" 2>/dev/null | field listen_ms >> "$work/start-$journal.txt"
  done
done
e=$(median < "$work/start-empty.txt")
f=$(median < "$work/start-full.txt")
printf '%-34s %12s\n' "start to listen, median of $ROUNDS" "ms"
printf '%-34s %12s\n' "empty journal" "$e"
printf '%-34s %12s\n' "10,000 queued jobs" "$f"
awk -v a="$f" -v b="$e" 'BEGIN { printf "recovery adds %.0f ms to the start (goal: at most 500 ms)\n", a - b }'
