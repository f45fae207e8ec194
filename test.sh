#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, headless and in parallel.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

BUILD=${BUILD_DIR:-build}
JOBS=${TK_JOBS:-$(nproc)}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Teste -DTK_BUILD_TESTS=ON >/dev/null
cmake --build "$BUILD" -j "$JOBS"

export QT_QPA_PLATFORM=offscreen
# As a Brazilian desktop runs the program.
export LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# A Firebird lock folder of this run's own, so parallel runs never share lock files.
FIREBIRD_LOCK=$(mktemp -d /tmp/tk-fblock-XXXXXX)
export FIREBIRD_LOCK
# A Firebird server of this run's own for the several-workstation tests, stopped however the run
# ends; without it those tests report themselves skipped, with the reason.
SERVIDOR_FB=$(mktemp -d /tmp/tk-fbservidor-XXXXXX)
encerra() {
    if [ -n "${TK_FB_PORTA:-}" ]; then
        ./scripts/servidor-firebird.sh para "$SERVIDOR_FB"
        echo "Servidor Firebird de teste (porta $TK_FB_PORTA) parado"
    fi
    rm -rf "$FIREBIRD_LOCK" "$SERVIDOR_FB"
}
trap encerra EXIT
./scripts/servidor-firebird.sh inicia "$SERVIDOR_FB" || true
if [ -f "$SERVIDOR_FB/ambiente" ]; then
    set -a
    # shellcheck disable=SC1091
    . "$SERVIDOR_FB/ambiente"
    set +a
fi
ctest --test-dir "$BUILD" -j "$JOBS" --output-on-failure --timeout 600 "$@"
