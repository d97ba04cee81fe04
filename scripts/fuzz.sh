#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Tilora developers
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs each for SECONDS seconds (default
# 60), one after another, at the lowest priority. Usage:
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# Corpora grow in build-fuzz/corpus/<target> (started from fuzz/seeds/<target>);
# a crashing input is written to build-fuzz/crashes/<target>/ and ends the run
# with a failure. Keep it in fuzz/regressions/<target>/ once it is fixed.
set -euo pipefail
source "$(dirname "$0")/env.sh"

SECONDS_EACH="${1:-60}"
shift || true
BUILD="${TILORA_FUZZ_BUILD:-$TILORA_ROOT/build-fuzz}"
SANITIZE="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

CC=clang CXX=clang++ cmake -S "$TILORA_ROOT" -B "$BUILD" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug -DTILORA_FUZZ=ON \
  -DCMAKE_C_FLAGS="-O1 -g -fsanitize=fuzzer-no-link $SANITIZE" \
  -DCMAKE_CXX_FLAGS="-O1 -g -fsanitize=fuzzer-no-link $SANITIZE" \
  -DCMAKE_EXE_LINKER_FLAGS="$SANITIZE" >/dev/null
# The artwork generator runs during the build; its process is not fuzzed.
ASAN_OPTIONS=detect_leaks=0 nice -n 19 cmake --build "$BUILD" --target fuzzers -j2

FUZZER="$BUILD/bin/tilora-fuzz"
# Every target, as the fuzzer itself names them from the table of formats.
if [ $# -gt 0 ]; then TARGETS=("$@"); else mapfile -t TARGETS < <(TILORA_FUZZ_TARGET=list "$FUZZER"); fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$TILORA_ROOT/cmake/Sanitizers-lsan.supp:print_suppressions=0"

failed=()
for target in "${TARGETS[@]}"; do
  corpus="$BUILD/corpus/$target"
  crashes="$BUILD/crashes/$target"
  mkdir -p "$corpus" "$crashes"
  echo "== $target: ${SECONDS_EACH}s"
  if ! TILORA_FUZZ_TARGET="$target" nice -n 19 "$FUZZER" "$corpus" "$TILORA_ROOT/fuzz/seeds/$target" \
      -max_total_time="$SECONDS_EACH" -max_len=65536 -rss_limit_mb=4096 -timeout=120 \
      -artifact_prefix="$crashes/" -print_final_stats=1; then
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found crashes in: ${failed[*]} (inputs under $BUILD/crashes/)" >&2
  exit 1
fi
echo "Fuzzing finished without findings."
