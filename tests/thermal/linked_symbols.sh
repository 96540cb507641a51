#!/usr/bin/env bash
# thermbrickview links the brick's pieces but none of the brick's own
# records, memory, model or viewer: its brMemory is the thermal one and its
# brmeshdraw, brrender and brControlDisplay are defined once.
set -eu
syms=$(nm -C --defined-only "$1")
fail=0
for bad in 'brick::matl' 'brick::stress_node' 'brMemory(double\*\*, int, int\*\*, int, brick::MATL' \
           'brick::brick_model' 'brick::brick_viewer' 'brick::solid_viewer' 'brGetNewMesh' 'brparameter('; do
  if grep -q -- "$bad" <<<"$syms"; then
    echo "thermbrickview holds $bad"
    fail=1
  fi
done
for one in 'brmeshdraw()$' 'brrender()$' 'brControlDisplay()$' 'brMeshDisplay()$' \
           'brMemory(double\*\*, int, int\*\*, int, thermal::MATL'; do
  n=$(grep -c -- " T $one" <<<"$syms" || true)
  if [ "$n" != 1 ]; then
    echo "thermbrickview defines ${one%$} $n times"
    fail=1
  fi
done
exit $fail
