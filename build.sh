#!/usr/bin/env bash
# ./build.sh run    install what is missing, build, start Kelvarin
# ./build.sh test   install what is missing, build, run every test
# ./build.sh build  install what is missing and build only
# ./build.sh bench  install what is missing, build the program and the benchmarks (build/bench/)
# Set KELVARIN_SANITIZE=ON to build and test with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"

what=${1:-build}
case "$what" in run|test|build|bench) ;; *) echo "usage: $0 run|test|build|bench" >&2; exit 2 ;; esac
tools/install-deps.sh

sanitize=${KELVARIN_SANITIZE:-OFF}
dir=build
bench=OFF
[ "$what" = bench ] && bench=ON
if [ "$sanitize" = ON ]; then
  dir=build-asan
  bench=OFF # timings under the sanitizers mean nothing
  # Leaks inside system libraries (fonts, D-Bus) are theirs; ours are still reported.
  export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
fi

# The compiler cache lives in the usual per-user place; paths under this tree are hashed relative
# to it, so another clone of the same sources (CI's) finds the same entries.
# The settings ride in the launcher, so a later `cmake --build` in the same folder keeps them.
launcher=()
command -v ccache >/dev/null && launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$PWD;CCACHE_NOHASHDIR=true;ccache")

generator=(-G Ninja)
# A build folder made earlier with another generator keeps it.
[ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt" && generator=()
cmake -S . -B "$dir" "${generator[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKELVARIN_SANITIZE="$sanitize" -DKELVARIN_BENCH="$bench" >/dev/null
cmake --build "$dir" -j"$(nproc)"

case "$what" in
  run)  exec "$dir/src/app/kelvarin" ;;
  test) cd "$dir" && ctest --output-on-failure -j"$(nproc)" ;;
  build|bench) ;;
esac
