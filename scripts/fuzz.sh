#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs them.
#
#   scripts/fuzz.sh [--seconds N] [--build-dir DIR] [target...]   run each target N seconds (default 300)
#   scripts/fuzz.sh --smoke [--build-dir DIR] target              a short fixed-seed run (CTest)
#   scripts/fuzz.sh --build-only [--build-dir DIR]                only build
#
# Targets are the names of fuzz/fuzz_<name>.cpp; without names every target runs. A long run keeps
# its corpus in <build-dir>/corpus/<name> (seeded from fuzz/corpus/<name>) so that the next run goes
# on from it; a smoke run starts from the seeds alone. Inputs that break a target are written to
# <build-dir>/crashes/. Exits with 77 when clang with libFuzzer is not installed (CTest: skipped).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/fuzz"
seconds=300
mode=run
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --build-dir) build=$2; shift 2 ;;
    --smoke) mode=smoke; shift ;;
    --build-only) mode=build; shift ;;
    *) targets+=("$1"); shift ;;
  esac
done

clang=$(command -v clang++ || true)
fuzzer_runtime=$([ -n "$clang" ] && "$clang" -print-file-name=libclang_rt.fuzzer-x86_64.a 2>/dev/null || true)
if [ -z "$clang" ] || [ ! -f "$fuzzer_runtime" ]; then
  echo "clang++ with libFuzzer is not installed: fuzz targets skipped"
  exit 77
fi

# Several CTest entries may ask at once; one build at a time.
mkdir -p "$build"
(
  flock 9
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$clang" >/dev/null
  fi
  cmake --build "$build" >/dev/null
) 9>"$build/.lock"
[ "$mode" = build ] && exit 0

if [ ${#targets[@]} -eq 0 ]; then
  for source in "$root"/fuzz/fuzz_*.cpp; do
    name=$(basename "$source" .cpp)
    targets+=("${name#fuzz_}")
  done
fi

mkdir -p "$build/crashes"
for target in "${targets[@]}"; do
  seeds="$root/fuzz/corpus/$target"
  if [ "$mode" = smoke ]; then
    corpus=$(mktemp -d)
    trap 'rm -rf "$corpus"' EXIT
    options=(-seed=1 -max_total_time=4)
  else
    corpus="$build/corpus/$target"
    options=(-max_total_time="$seconds")
  fi
  mkdir -p "$corpus"
  [ -d "$seeds" ] && cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
  echo "== fuzz_$target"
  log="$build/fuzz_$target.log"
  status=0
  "$build/fuzz_$target" "${options[@]}" -print_final_stats=1 -artifact_prefix="$build/crashes/$target-" "$corpus" \
    >"$log" 2>&1 || status=$?
  grep -E "^(Done|stat::number_of_executed_units|SUMMARY|broken rule)|ERROR|Test unit written" "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "fuzz_$target failed; the input is in $build/crashes/"
    exit 1
  fi
done
