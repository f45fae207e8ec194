#!/usr/bin/env bash
# Makes docs/janela-principal.png, the README's picture of the main window after the login, under
# Xvfb on a new database of its own. Needs the test build (./test.sh or /work/tk-test.sh made it).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD_DIR:-build}
cmake --build "$BUILD" --target captura_janela >/dev/null
PASTA=$(mktemp -d)
trap 'rm -rf "$PASTA"' EXIT
export TARNOVELISK_HOME=$PASTA FIREBIRD_LOCK=$PASTA/.lock LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8
export XDG_RUNTIME_DIR=$PASTA/.run
mkdir -p "$FIREBIRD_LOCK" "$XDG_RUNTIME_DIR" docs
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1024x700x24" \
    "$BUILD/tests/captura_janela" ADMIN "${TARNOVELISK_SENHA_ADMIN:-ADMIN}" docs/janela-principal.png
echo "docs/janela-principal.png"
