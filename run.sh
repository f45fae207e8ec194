#!/usr/bin/env bash
# Installs what is missing, builds in release mode and starts the program with ./data as its
# application folder: on the first run the settings dialog offers an embedded database there, made
# new and upgraded when missing; then the login (ADMIN) and the main window.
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
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "Tarnovelisk needs a display (DISPLAY); on a machine without one: xvfb-run ./run.sh" >&2
    exit 1
fi
exec "$BUILD/app/tarnovelisk" "$@"
