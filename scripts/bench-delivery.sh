#!/usr/bin/env bash
# What the job journal costs, measured side by side in one run against the service as it was
# just before the journal came in (not part of CTest; the figures depend on the machine):
#   1. a job at an idle service, send to reply, on the built-in PDF printer (alias Counter) and on
#      the CUPS raw queue QvCapture (alias Raw), default pacing (JobGapMs=500): the old endpoint
#      on both builds, and /jobs (send to "spooled", and to "queued": the synced acceptance) on
#      this one; ROUNDS rounds taking turns, median of the rounds' medians. "journal (mem)" is
#      this build with its configuration folder, and so its journal, in /dev/shm, where a sync
#      costs nothing: the difference to "journal" is what the disk's sync costs;
#   2. 1000 jobs over 200 connections with JobGapMs=0 ReceiptPauseMs=0 while /version is asked
#      every 10 ms: the old endpoint on both builds, /jobs (each job with its own id, until
#      every id is "spooled") on this one, on the disk and in /dev/shm;
#   3. reading back a journal of 10,000 unfinished jobs: bench_jobjournal's
#      BM_RecoverTenThousandJobs, and this service's start to listen with such a journal beside
#      its start with an empty one.
# PDFs always go to the disk.
#   scripts/bench-delivery.sh [ROUNDS=5]
# The older build is made once from `git archive` of BASELINE (default: main as it was when the
# journal was merged into it, the second parent of that merge) into BASELINE_DIR (default
# /tmp/qvprint-baseline), outside this tree, and kept there for the next run. BUILD_JOBS
# (default 4) is how many compilers run at once.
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
# The same settings in a memory file system, where the journal's sync costs nothing: what is
# left of the difference there is the journal's work, not the disk's.
memory=""
if [ -d /dev/shm ] && [ -w /dev/shm ]; then memory=$(mktemp -d -p /dev/shm qvprint-bench-XXXXXX); fi
service=""
trap 'if [ -n "$service" ]; then kill "$service" 2>/dev/null || true; fi; rm -rf "$work" $memory' EXIT
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
write_config() {   # JOB_GAP_MS RECEIPT_PAUSE_MS: the PDFs always go to the disk
  for dir in "$work" $memory; do
    printf 'Counter=QvPrint PDF\r\nRaw=QvCapture\r\n' > "$dir/printer.ini"
    printf '[Main]\r\nLanguage=3\r\n[Output]\r\nPdfOutputDir=%s/pdf\r\n[Queue]\r\nJobGapMs=%s\r\nReceiptPauseMs=%s\r\n' \
      "$work" "$1" "$2" > "$dir/config.ini"
  done
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
field() { sed -n "s/^\(.* \)\{0,1\}$1=\([0-9.]*\).*/\2/p"; }   # NAME: the number after "NAME=" in a line
rate() { sed -n 's|.* \([0-9.]*\) jobs/s.*|\1|p'; }
start_service() {   # PORT PROGRAM [CONFIG_DIR]
  local dir=${3:-$work}
  XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen \
    "$2" --headless --port "$1" --config-dir "$dir" > "$work/service.log" 2>&1 &
  service=$!
  for _ in $(seq 1 200); do grep -q "started" "$work/service.log" && return; sleep 0.1; done
  echo "the service did not start"; cat "$work/service.log"; exit 1
}
stop_service() {
  kill -TERM "$service"; wait "$service" || true; service=""
}
fresh_journal() {
  rm -f "$work"/jobs.sqlite*
  if [ -n "$memory" ]; then rm -f "$memory"/jobs.sqlite*; fi
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }'; }

echo "== 1. a job at an idle service, send to reply (JobGapMs=500), $ROUNDS rounds of 20 jobs per printer"
write_config 500 0
whos="before after"
if [ -n "$memory" ]; then whos="before after memory"; fi
for alias in Counter Raw; do
  for f in before after memory jobs jobs-queued; do : > "$work/$f-$alias.txt"; done
done
for round in $(seq 1 "$ROUNDS"); do
  # The builds take turns opening the round, so that none always meets a warmer machine.
  order=$whos
  if [ $((round % 2)) -eq 0 ]; then order=$(echo "$whos" | tr ' ' '\n' | tac | tr '\n' ' '); fi
  for who in $order; do
    fresh_journal
    port=$(free_port)
    case $who in
      before) start_service "$port" "$before" ;;
      after) start_service "$port" "$after" ;;
      memory) start_service "$port" "$after" "$memory" ;;
    esac
    for alias in Counter Raw; do
      "$bench" idle "$port" "$alias" 20 700 | field median >> "$work/$who-$alias.txt"
      if [ "$who" = after ]; then
        "$bench" jobs-idle "$port" "$alias" 20 700 > "$work/jobs.out"
        grep "^idle job" "$work/jobs.out" | field median >> "$work/jobs-$alias.txt"
        grep "until queued" "$work/jobs.out" | field median >> "$work/jobs-queued-$alias.txt"
      fi
    done
    stop_service
  done
done
printf '%-30s %10s %11s %7s %13s %7s\n' "ms, median of round medians" before journal ratio "journal (mem)" ratio
for alias in Counter Raw; do
  b=$(median < "$work/before-$alias.txt")
  a=$(median < "$work/after-$alias.txt")
  m=$(median < "$work/memory-$alias.txt")
  j=$(median < "$work/jobs-$alias.txt")
  q=$(median < "$work/jobs-queued-$alias.txt")
  printf '%-30s %10s %11s %7s %13s %7s\n' "$alias, old endpoint" "$b" "$a" "$(ratio "$a" "$b")" "${m:--}" \
    "$(ratio "${m:-0}" "$b")"
  printf '%-30s %10s %11s %7s\n' "$alias, /jobs to spooled" "$b" "$j" "$(ratio "$j" "$b")"
  printf '%-30s %10s %11s\n' "$alias, /jobs to queued (synced)" "" "$q"
done
echo "(goal: at most 1.20x; \"journal (mem)\": the journal in /dev/shm, where its sync costs nothing)"

echo "== 2. 1000 jobs over 200 connections, JobGapMs=0 ReceiptPauseMs=0, $ROUNDS rounds"
write_config 0 0
for f in before after jobs memory-jobs; do : > "$work/$f-stream.txt"; done
stream() {   # WHO MODE: one stream, its rate kept in WHO-stream.txt, its report in stream.log
  "$bench" "$2" "$port" 200 5 > "$work/stream.out" || { cat "$work/stream.out"; exit 1; }
  { echo "-- $1"; cat "$work/stream.out"; } >> "$work/stream.log"
  rate < "$work/stream.out" >> "$work/$1-stream.txt"
}
for round in $(seq 1 "$ROUNDS"); do
  fresh_journal
  port=$(free_port)
  start_service "$port" "$before"
  stream before stream
  stop_service
  port=$(free_port)
  start_service "$port" "$after"
  stream after stream
  stream jobs jobs-stream
  stop_service
  if [ -n "$memory" ]; then
    port=$(free_port)
    start_service "$port" "$after" "$memory"
    stream memory-jobs jobs-stream
    stop_service
  fi
done
b=$(median < "$work/before-stream.txt")
printf '%-34s %10s %9s\n' "median of $ROUNDS rounds" "jobs/s" "of before"
printf '%-34s %10s %9s\n' "before, old endpoint" "$b" "1.00x"
for who in after:"journal, old endpoint" jobs:"journal, /jobs to spooled" memory-jobs:"journal (mem), /jobs to spooled"; do
  if [ -s "$work/${who%%:*}-stream.txt" ]; then
    r=$(median < "$work/${who%%:*}-stream.txt")
    printf '%-34s %10s %9s\n' "${who#*:}" "$r" "$(ratio "$r" "$b")"
  fi
done
echo "(goal: /jobs at least 150 jobs/s)"
echo "the longest /version round trip of each stream, and when it came:"
awk '/^-- / { who = $2 } /^\/version/ { sub(/.*max=/, ""); max = $0 } /longest round trip/ {
  sub(/.*asked /, ""); printf "  %-12s max %-10s asked %s\n", who, max, $0 }' "$work/stream.log" | sort -s -k1,1

echo "== 3. reading back a journal of 10,000 unfinished jobs"
"$BUILD/tests/delivery/bench_jobjournal" --benchmark_filter=BM_RecoverTenThousandJobs 2>/dev/null |
  grep BM_RecoverTenThousandJobs
write_config 500 0
fresh_journal
port=$(free_port)
start_service "$port" "$after"   # makes an empty journal of this build's schema
stop_service
python3 - "$work/jobs.sqlite" "$work/empty.sqlite" "$work/full.sqlite" <<'PY'
import shutil, sqlite3, sys, time
journal, empty, full = sys.argv[1:4]
db = sqlite3.connect(journal)
db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
shutil.copyfile(journal, empty)
now = int(time.time() * 1000)
text = ("QvPrintPaper|Counter|Custom|80|60|1&label|5|4|70|8|Arial|12|#000000||1|1|Order %d"
        "&horizontalline|5|14|70|1|#000000&qrcode|45|17|4|#000000|#FFFFFF|ORDER-%d")
db.executemany("INSERT INTO jobs(client_id, document, text, state, created_ms, updated_ms) "
               "VALUES(?, 'PrintReceipt', ?, 'queued', ?, ?)",
               (("recover-%d" % n, text % (n, n), now, now) for n in range(10000)))
db.commit()
db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
db.close()
shutil.copyfile(journal, full)
PY
# What the start makes of them, in its own words.
rm -f "$work"/jobs.sqlite*
cp "$work/full.sqlite" "$work/jobs.sqlite"
port=$(free_port)
start_service "$port" "$after"
grep -o "Job journal: .*" "$work/service.log" || echo "the service did not say what it recovered"
stop_service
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
