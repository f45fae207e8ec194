#!/usr/bin/env bash
# Installs what is missing, builds in release mode and starts the program on an embedded database
# in ./data (created on the first run).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

BUILD=${BUILD_DIR:-build-release}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTK_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)"

export TARNOVELISK_HOME=${TARNOVELISK_HOME:-$PWD/data}
mkdir -p "$TARNOVELISK_HOME"
export FIREBIRD_LOCK=${FIREBIRD_LOCK:-$TARNOVELISK_HOME/.fblock}
mkdir -p "$FIREBIRD_LOCK"
# Until the main window exists the program only reports what it found: no display needed.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
exec "$BUILD/app/tarnovelisk" "$@"
