#!/usr/bin/env bash
# The draw benchmark: one mesh-window frame of an N x N x N block of bricks,
# unlit and lit, at 320 x 320 and 1000 x 1000, against the same triangles
# drawn from one vertex array (the all-faces floor) and against the outer
# faces alone (the outside floor).
# Builds draw_bench (Release, in a temporary folder), runs it RUNS times per
# window size under a virtual display of its own, and prints the medians.
#
#   bench/run_draw.sh [N [RUNS]]        default N = 50, RUNS = 5
set -eu
cd "$(dirname "$0")/.."
n=${1:-50}
runs=${2:-5}
# Everything is built and run in a temporary folder, never in the checkout
# (KORVAT_BENCH_BUILD names a build folder to keep between runs).
build=${KORVAT_BENCH_BUILD:-$(mktemp -d "${TMPDIR:-/tmp}/korvat-bench-build.XXXXXX")}
[ -n "${KORVAT_BENCH_BUILD:-}" ] || trap 'rm -rf "$build"' EXIT
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVAT_TESTS=OFF >/dev/null
cmake --build "$build" --target draw_bench >/dev/null
out=$(mktemp)
work=$(mktemp -d "${TMPDIR:-/tmp}/korvat-draw.XXXXXX")
trap 'rm -rf "$out" "$work"; [ -n "${KORVAT_BENCH_BUILD:-}" ] || rm -rf "$build"' EXIT
root=$(pwd)
median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
for size in 320 1000; do
  : >"$out"
  # The benchmark writes the brick's view file where it runs.
  for i in $(seq "$runs"); do
    (cd "$work" && "$root/scripts/with-xvfb" --new "$build/bench/draw_bench" "$n" 9 "$size") >>"$out"
  done
  sed -n 2p "$out"
  for mode in unlit lit; do
    rows=$(grep "^$mode" "$out")
    for what in "turning" "after a change" "one primitive at a time" "floor" "outside"; do
      printf '%s %s: median %s s\n' "$mode" "$what" \
        "$(echo "$rows" | sed -n "s/.*[,:] $what \([0-9.]*\) s.*/\1/p" | median)"
    done
    for ratio in "turning" "after a change" "outside"; do
      printf '%s %s / floor: median %s (runs: %s)\n' "$mode" "$ratio" \
        "$(echo "$rows" | sed -n "s/.*$ratio \/ floor \([0-9.]*\).*/\1/p" | median)" \
        "$(echo "$rows" | sed -n "s/.*$ratio \/ floor \([0-9.]*\).*/\1/p" | tr '\n' ' ')"
    done
  done
done
