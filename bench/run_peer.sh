#!/usr/bin/env bash
# KORVAT against ParaView, side by side: the real viewer binaries, timed from
# the key or mouse event to the next finished frame (frame_driver.py with the
# preloaded frame timer), and ParaView 5.11 (Debian's pvpython) on the same
# models as binary VTU files, "Surface With Edges" coloured by the same
# stress (paraview_peer.py). Each run is one process of each, alternating,
# every process under a display of its own; the table gives the medians
# over the runs and the median of the per-run ratios. Then the reloads of
# the brick block (key g), each against the start-up of the same process.
#
#   bench/run_peer.sh [options]
#     --runs R        processes of each program per model (default 5)
#     --frames F      turning frames per figure (default 25)
#     --bricks "N.."  brick blocks N^3 (default "50 100")
#     --shell N       N x N shells (default 400; 0 leaves the shell out)
#     --tetra N       N^3 cubes of six tetrahedra (default 40; 0: none)
#     --truss N       N^3 lattice, 3 N (N + 1)^2 bars (default 69; 0: none)
#     --reload N      the reloads of the N^3 brick block (default 100; 0: none)
#     --out FILE      keep the result lines (default: a temporary file)
#
#   bench/run_peer.sh --runs 2 --frames 10 --bricks 30 --shell 100 \
#       --tetra 20 --truss 30 --reload 30      # a quick run, about 1.5 minutes
#
# The figures at the default sizes take about 15 minutes and up to 2 GB of
# memory a process (one process at a time), and under 1 GB of disk.
# Builds in Release in a temporary folder (KORVAT_BENCH_BUILD names one to
# keep) and runs in a temporary folder, never in the checkout. ParaView is
# no dependency of the project: this script only runs by hand.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
runs=5 frames=25 bricks="50 100" shell=400 tetra=40 truss=69 reload=100 out=""
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2 ;;
    --frames) frames=$2 ;;
    --bricks) bricks=$2 ;;
    --shell) shell=$2 ;;
    --tetra) tetra=$2 ;;
    --truss) truss=$2 ;;
    --reload) reload=$2 ;;
    --out) out=$2 ;;
    *) echo "run_peer.sh: unknown option $1 (see the head of the script)" >&2; exit 2 ;;
  esac
  shift 2
done
command -v pvpython >/dev/null || { echo "run_peer.sh: no pvpython (apt-get install paraview)" >&2; exit 1; }

build=${KORVAT_BENCH_BUILD:-$(mktemp -d "${TMPDIR:-/tmp}/korvat-bench-build.XXXXXX")}
work=$(mktemp -d "${TMPDIR:-/tmp}/korvat-peer.XXXXXX")
trap 'rm -rf "$work"; [ -n "${KORVAT_BENCH_BUILD:-}" ] || rm -rf "$build"' EXIT
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVAT_TESTS=OFF >/dev/null
cmake --build "$build" --target brickview shellview tetraview trussview gen_brick gen_shell gen_tetra gen_truss \
  frame_shim >/dev/null
bin=$build/bench
driver=$root/bench/frame_driver.py
[ -n "$out" ] || out=$work/results.txt
: >"$out"

echo "machine: $(nproc) processors, $(uname -srm); $(pvpython --version 2>/dev/null | head -1)"
echo "runs: $runs of each program per model, $frames turning frames per figure"

# korvat MODEL RUN VIEWER ACTIONS...; paraview MODEL RUN ARGS...: one
# process each; a run that fails is named and left out of the table.
korvat() {
  local model=$1 run=$2 viewer=$3
  shift 3
  python3 "$driver" korvat --viewer "$build/$viewer" --shim "$bin/libframe_shim.so" --dir "$work" \
    --model "$model" "$@" >"$work/lines" || echo "run_peer.sh: $model run $run: KORVAT's driver failed" >&2
  sed "s/^/model=$model run=$run prog=korvat /" "$work/lines" >>"$out"
}
paraview() {
  local model=$1 run=$2
  shift 2
  python3 "$driver" paraview --script "$root/bench/paraview_peer.py" -- "$work/$model.vtu" "$@" >"$work/lines" ||
    echo "run_peer.sh: $model run $run: ParaView's driver failed" >&2
  sed "s/^/model=$model run=$run prog=paraview /" "$work/lines" >>"$out"
}
# side MODEL VIEWER "KORVAT ACTIONS" "PARAVIEW ARGS": RUNS runs, alternating.
side() {
  local model=$1 viewer=$2 actions=$3 pvargs=$4
  for run in $(seq "$runs"); do
    # shellcheck disable=SC2086 # the actions and arguments are words
    korvat "$model" "$run" "$viewer" $actions
    # shellcheck disable=SC2086
    paraview "$model" "$run" $pvargs
  done
  echo "$model: done" >&2
}

turns() {   # the turning figures at one size: unlit, then lit (key r twice)
  echo "size:$1 turn:$1-unlit:$frames key:r turn:$1-lit:$frames key:r"
}

for n in $bricks; do
  "$bin/gen_brick" "$n" "$work" "brick$n" --vtu
  side "brick$n" brick/brickview "key:! $(turns 320) $(turns 1000)" "--frames $frames"
  rm -f "$work/brick$n"*
done
if [ "$shell" != 0 ]; then
  "$bin/gen_shell" "$shell" "$work" "shell$shell" --vtu
  side "shell$shell" shell/shellview "key:! $(turns 320)" "--frames $frames --sizes 320"
  rm -f "$work/shell$shell"*
fi
if [ "$tetra" != 0 ]; then
  "$bin/gen_tetra" "$tetra" "$work" "tetra$tetra" --vtu
  side "tetra$tetra" tetra/tetraview "key:! turn:320-unlit:$frames" "--frames $frames --sizes 320 --modes unlit"
  rm -f "$work/tetra$tetra"*
fi
if [ "$truss" != 0 ]; then
  "$bin/gen_truss" "$truss" "$work" "truss$truss" --vtu
  side "truss$truss" truss/trussview "key:! turn:320-unlit:$frames" "--frames $frames --sizes 320 --modes unlit"
  rm -f "$work/truss$truss"*
fi
if [ "$reload" != 0 ]; then
  # The same model again: after a view that has shown turning, lit,
  # wire-frame, translucent and cross-section (each switched back), then
  # directly in lit and in cross-section state, then once more.
  "$bin/gen_brick" "$reload" "$work" "reload$reload"
  tour="key:! turn:320-unlit:10 key:r turn:320-lit:10 key:r key:w key:w key:t key:t key:s key:s"
  for run in $(seq "$runs"); do
    korvat "reload$reload" "$run" brick/brickview $tour reload:after-the-tour \
      key:r reload:lit key:r key:s reload:cross-section key:s reload:again
  done
  echo "reload$reload: done" >&2
  rm -f "$work/reload$reload"*
fi

echo
python3 "$root/bench/peer_summary.py" "$out"
