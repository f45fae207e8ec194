#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, run and test. Idempotent and quiet
# when everything is already there.
set -euo pipefail

PACKAGES=(
    # tool chain
    g++ cmake ninja-build ccache pkg-config git
    # a faster linker than GNU ld (the build falls back to ld without it)
    mold
    # Qt 6 in place of the Delphi runtime and VCL
    qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev
    # Firebird 3: embedded engine, client and headers
    firebird3.0-server-core libfbclient2 firebird-dev firebird3.0-utils
    # the Firebird server, started by the test run on a port of its own (several workstations)
    firebird3.0-server
    # fiscal XML, signatures, crypto, compression, QR codes, JSON
    libxml2-dev libxslt1-dev libxmlsec1-dev libxmlsec1-openssl libssl-dev zlib1g-dev
    libqrencode-dev nlohmann-json3-dev libcurl4-openssl-dev
    # bar codes of labels and identification cards
    libzint-dev
    # ZIP archives of large log files
    libzip-dev
    # tests and benchmarks (outside verifiers of signatures and schemas; curl for HTTP fakes)
    libgtest-dev libgmock-dev libbenchmark-dev xmlsec1 libxml2-utils curl
    # the preview tests turn the first page of an exported PDF into a picture
    poppler-utils
    # printing the text engine's output through a raw CUPS queue (lp)
    cups-client
    # fonts for headless screens and reports
    fonts-dejavu-core
    # a display server without a screen, for the main window's picture in the README
    xvfb xauth
    # the Brazilian locale the tests run under, as a desktop here does
    locales
)

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# pt_BR.UTF-8: number formats must not depend on it, and the tests prove that under it.
if ! locale -a 2>/dev/null | grep -qix 'pt_BR\.utf-\?8'; then
    echo "Generating the pt_BR.UTF-8 locale"
    if grep -q '^# *pt_BR\.UTF-8 UTF-8' /etc/locale.gen; then
        $SUDO sed -i 's/^# *\(pt_BR\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    elif ! grep -q '^pt_BR\.UTF-8 UTF-8' /etc/locale.gen; then
        echo 'pt_BR.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    fi
    $SUDO locale-gen >/dev/null
fi
