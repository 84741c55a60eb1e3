#!/usr/bin/env bash
# Builds the web libraries if needed, then finds them from CMake with the game's own calls, links
# one program against all of them and runs it with node.
#
#   tools/web/libs/check.sh [PREFIX]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
prefix=$("$here/build.sh" "$@" | tail -n 1)
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

if ! emcmake cmake -S "$here/check" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >"$out/configure.log" 2>&1 ||
    ! cmake --build "$out" -j "${JOBS:-4}" >"$out/build.log" 2>&1; then
    tail -n 40 "$out"/*.log >&2
    exit 1
fi
# emcc's loader prefers fetch() when there is one, and node's cannot read a local file.
node --no-experimental-fetch "$out/check.js"
