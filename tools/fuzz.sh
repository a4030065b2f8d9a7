#!/usr/bin/env bash
# tools/fuzz.sh [SECONDS] [--keep] [TARGET...]
#                                    build every fuzz target with clang and fuzz each (or only the
#                                    TARGETs named) for SECONDS (default 60), one after the other;
#                                    --keep merges new inputs into tests/fuzz/corpus
# tools/fuzz.sh --corpus             build, then run each target once over its committed corpus
# New inputs go to build-fuzz/corpus/TARGET, outside the repository; a crash is saved as
# build-fuzz/artifacts/TARGET-crash-... and ends the run with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=fuzz
seconds=60
keep=no
for arg in "$@"; do
  case "$arg" in
    --corpus) mode=corpus ;;
    --keep) keep=yes ;;
    [a-z]*) chosen="${chosen:-} $arg" ;;
    ''|*[!0-9]*) echo "usage: $0 [SECONDS] [--keep] [TARGET...] | --corpus" >&2; exit 2 ;;
    *) seconds=$arg ;;
  esac
done

KELVARIN_FUZZ=ON tools/install-deps.sh
# The settings ride in the launcher, so a later `cmake --build` in the same folder keeps them.
launcher=()
command -v ccache >/dev/null && launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$PWD;CCACHE_NOHASHDIR=true;ccache")
generator=(-G Ninja)
[ -f build-fuzz/CMakeCache.txt ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' build-fuzz/CMakeCache.txt && generator=()
cmake -S . -B build-fuzz "${generator[@]}" "${launcher[@]}" -DKELVARIN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"

if [ "$mode" = corpus ]; then
  cd build-fuzz && exec ctest --output-on-failure -j"$(nproc)"
fi

targets=${chosen:-$(sed -n 's/^ *\([a-z_]*\):Fuzz.*/\1/p' tests/fuzz/CMakeLists.txt)}
mkdir -p build-fuzz/artifacts build-fuzz/logs
status=0
for target in $targets; do
  work=$PWD/build-fuzz/corpus/$target
  mkdir -p "$work"
  max_len=$(sed -n "s/^ *$target:Fuzz[A-Za-z]*:[a-z_]*:\([0-9]*\)$/-max_len=\1/p" tests/fuzz/CMakeLists.txt)
  echo "== $target: $seconds s"
  if ! build-fuzz/tests/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 $max_len \
       -print_final_stats=1 -artifact_prefix="$PWD"/build-fuzz/artifacts/"$target"- \
       "$work" "$PWD"/tests/fuzz/corpus/"$target" >build-fuzz/logs/"$target".log 2>&1; then
    status=1
    echo "   FAILED: see build-fuzz/logs/$target.log and build-fuzz/artifacts/"
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+ *DONE' build-fuzz/logs/"$target".log | sed 's/^/   /' || true
  if [ "$keep" = yes ]; then
    build-fuzz/tests/fuzz/fuzz_"$target" -merge=1 tests/fuzz/corpus/"$target" "$work" >/dev/null 2>&1
  fi
done
exit $status
