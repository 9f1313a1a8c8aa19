#!/bin/sh
# Installs the Debian packages the program needs to build, run and test,
# skipping those already present. Runs as root or through sudo.
set -e
packages="cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev fonts-dejavu-core qt6-multimedia-dev qt6-charts-dev qt6-webengine-dev qt6-tools-dev qt6-l10n-tools"
# The icon is rendered at build time; the package is built, checked and started by scripts/check-package.sh.
packages="$packages librsvg2-bin dpkg-dev desktop-file-utils appstream man-db strace"
# The vendor service (service/): Qt HttpServer, which needs Qt WebSockets, and Qt SQL with SQLite.
packages="$packages qt6-httpserver-dev qt6-websockets-dev libqt6sql6-sqlite"
# The tests of the report for a dietitian read its PDF's text and pages.
packages="$packages poppler-utils"
# clang with libFuzzer's runtime and the sanitizers builds the fuzz targets (scripts/fuzz.sh).
packages="$packages clang libclang-rt-14-dev"
missing=""
for p in $packages; do
    dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
    SUDO=sudo
else
    SUDO=
fi
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q $missing
