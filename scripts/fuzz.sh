#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer into
# ./build-fuzz and runs them.
#   scripts/fuzz.sh TARGET SECONDS   runs one target (fuzz_framing, fuzz_qr, ...)
#   scripts/fuzz.sh all SECONDS      runs every target, one after the other
#   scripts/fuzz.sh build            only builds
# Each target starts from its checked-in corpus (tests/fuzz/corpus/<target>, never written to);
# new inputs go to build-fuzz/corpus/<target>. A finding ends the run with a non-zero status and
# leaves its input as build-fuzz/findings/<target>/crash-* (add it to the corpus once fixed).
set -euo pipefail
cd "$(dirname "$0")/.."

TARGETS=(fuzz_framing fuzz_http_head fuzz_receipt_job fuzz_ticket_job fuzz_barcode fuzz_qr fuzz_ini
         fuzz_designer_import)
what="${1:-}"
seconds="${2:-20}"
if [ -z "$what" ]; then
  echo "usage: $0 TARGET|all|build [SECONDS]" >&2
  exit 2
fi

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# vptr checks need every class's type information to be ours: Qt's is not instrumented.
sanitize="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize=vptr -fno-sanitize-recover=all"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$sanitize -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DBUILD_TESTING=OFF -DQV_FUZZ=ON "${launcher[@]}" >/dev/null

if [ "$what" = all ] || [ "$what" = build ]; then
  run=("${TARGETS[@]}")
else
  run=("$what")
fi
cmake --build build-fuzz -j"${QV_FUZZ_JOBS:-2}" --target "${run[@]}"
[ "$what" = build ] && exit 0

export QT_QPA_PLATFORM=offscreen
# Qt keeps caches (fonts, glyphs) for the whole run: leak checks would report them.
export ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for target in "${run[@]}"; do
  seeds="tests/fuzz/corpus/$target"
  work="build-fuzz/corpus/$target"
  findings="build-fuzz/findings/$target"
  mkdir -p "$work" "$findings"
  echo "fuzz: $target for $seconds s"
  if ! "build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=3072 \
      -max_len=2048 -print_final_stats=1 -artifact_prefix="$findings/" "$work" "$seeds" \
      >"build-fuzz/$target.log" 2>&1; then
    echo "fuzz: $target FOUND A PROBLEM (build-fuzz/$target.log, inputs in $findings)" >&2
    tail -n 40 "build-fuzz/$target.log" >&2
    status=1
  else
    grep -E "stat::number_of_executed_units" "build-fuzz/$target.log" || true
  fi
done
exit $status
