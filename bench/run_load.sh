#!/usr/bin/env bash
# The load benchmark: the brick viewer's whole read path against a plain
# fscanf reader of the same files. Builds the benchmarks (Release, in a
# temporary folder), generates an N x N x N block once into a temporary folder,
# then runs each reader (and the floor: the cheapest hand parser, no echo)
# RUNS times, alternating, each run in its own process
# with the echo going to /dev/null, and prints the medians and the ratios.
# Then the whole start-up RUNS times, under a virtual display of its own
# each: from the typed name to the first picture, and the peak memory with
# the windows open.
#
#   bench/run_load.sh [N [RUNS]]        default N = 100, RUNS = 5
#
# Needs about 0.6 GB of disk for the model and 1.5 GB of memory at N = 100.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
n=${1:-100}
runs=${2:-5}

# Everything is built and run in a temporary folder, never in the checkout
# (KORVAT_BENCH_BUILD names a build folder to keep between runs).
build=${KORVAT_BENCH_BUILD:-$(mktemp -d "${TMPDIR:-/tmp}/korvat-bench-build.XXXXXX")}
[ -n "${KORVAT_BENCH_BUILD:-}" ] || trap 'rm -rf "$build"' EXIT
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVAT_TESTS=OFF >/dev/null
cmake --build "$build" --target gen_brick fscanf_reader floor_reader load_bench first_picture_bench >/dev/null
bin=$build/bench

work=$(mktemp -d "${TMPDIR:-/tmp}/korvat-load.XXXXXX")
trap 'rm -rf "$work"; [ -n "${KORVAT_BENCH_BUILD:-}" ] || rm -rf "$build"' EXIT
cd "$work"
"$bin/gen_brick" "$n" . block

echo "machine: $(nproc) processors, $(uname -srm)"
echo "model: ${n}x${n}x${n} bricks; data file $(stat -c %s block) bytes, post file $(stat -c %s block.obr) bytes"
echo "echo: ours $("$bin/load_bench" block 2>/dev/null | wc -c) bytes, fscanf $("$bin/fscanf_reader" block 2>/dev/null | wc -c) bytes"

# "key=value" from a result line.
field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p"; }
median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

: >ours.txt
: >fscanf.txt
: >floor.txt
for i in $(seq "$runs"); do
  "$bin/load_bench" block 2>>ours.txt >/dev/null
  "$bin/fscanf_reader" block 2>>fscanf.txt >/dev/null
  "$bin/floor_reader" block 2>>floor.txt >/dev/null
done

t_ours=$(field time_s <ours.txt | median)
t_fscanf=$(field time_s <fscanf.txt | median)
t_floor=$(field time_s <floor.txt | median)
rss_ours=$(field maxrss_kb <ours.txt | median)
rss_fscanf=$(field maxrss_kb <fscanf.txt | median)
model=$(field model_kb <ours.txt | head -1)

echo "runs: $runs each"
echo "times ours (s):   $(field time_s <ours.txt | tr '\n' ' ')"
echo "times fscanf (s): $(field time_s <fscanf.txt | tr '\n' ' ')"
echo "times floor (s):  $(field time_s <floor.txt | tr '\n' ' ')"
echo "median time: ours ${t_ours} s, fscanf ${t_fscanf} s, floor ${t_floor} s"
echo "median peak RSS: ours ${rss_ours} kB, fscanf ${rss_fscanf} kB; model arrays ${model} kB"
awk -v a="$t_fscanf" -v b="$t_ours" 'BEGIN {printf "time fscanf / ours: %.2f (target >= 3)\n", a / b}'
awk -v a="$t_ours" -v b="$t_floor" 'BEGIN {printf "time ours / floor: %.2f (target <= 2.5)\n", a / b}'
awk -v a="$rss_ours" -v b="$model" 'BEGIN {printf "peak RSS ours / model arrays: %.3f (target <= 1.3)\n", a / b}'

: >first.txt
for i in $(seq "$runs"); do
  "$root/scripts/with-xvfb" --new "$bin/first_picture_bench" block 2>>first.txt >/dev/null
done
t_first=$(field picture_s <first.txt | median)
rss_first=$(field maxrss_kb <first.txt | median)
echo "times to the first picture (s): $(field picture_s <first.txt | tr '\n' ' ')"
echo "median time to the first picture: ${t_first} s (of which the read path $(field read_s <first.txt | median) s)"
awk -v a="$rss_first" -v b="$model" 'BEGIN {printf "peak RSS with the windows open / model arrays: %.3f (target <= 1.5)\n", a / b}'
echo "phases of one more run of ours:"
"$bin/load_bench" --phases block 2>&1 >/dev/null | sed -n '2,$p'
