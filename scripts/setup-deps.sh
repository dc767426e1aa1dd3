#!/usr/bin/env bash
# Installs the Debian 12 packages this project needs to build, run and test.
# Does nothing when everything is already there.
set -euo pipefail

PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-translations-l10n libqt6svg6 qt6-image-formats-plugins
    libgs-dev libgs10 ghostscript
    libdeflate-dev libjpeg62-turbo-dev libtiff-dev zlib1g-dev
    libpoppler-cpp-dev libpoppler-qt6-dev poppler-utils
    qpdf mupdf-tools xvfb xauth imagemagick fonts-wqy-microhei fonts-dejavu-core
    desktop-file-utils appstream parallel dpkg-dev file libfontconfig-dev
    scdoc lintian libicu-dev binutils dbus-daemon
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
