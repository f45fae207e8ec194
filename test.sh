#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, headless and in parallel.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

BUILD=${BUILD_DIR:-build}
JOBS=${TK_JOBS:-$(nproc)}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTK_BUILD_TESTS=ON >/dev/null
cmake --build "$BUILD" -j "$JOBS"

export QT_QPA_PLATFORM=offscreen
# As a Brazilian desktop runs the program.
export LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# A Firebird lock folder of this run's own, so parallel runs never share lock files.
FIREBIRD_LOCK=$(mktemp -d /tmp/tk-fblock-XXXXXX)
export FIREBIRD_LOCK
trap 'rm -rf "$FIREBIRD_LOCK"' EXIT
ctest --test-dir "$BUILD" -j "$JOBS" --output-on-failure --timeout 600 "$@"
