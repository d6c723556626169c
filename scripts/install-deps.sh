#!/usr/bin/env bash
# Installs the Debian 12 packages QvPrint needs to build, run and test.
# Quick when everything is present: apt-get update runs only when something is missing.
set -euo pipefail

PACKAGES=(
  # build
  cmake g++ make pkg-config
  qt6-base-dev qt6-websockets-dev qt6-tools-dev-tools libqt6svg6
  qt6-l10n-tools   # lrelease, for the designer's translations
  qt6-image-formats-plugins
  libqrencode-dev libzxing-dev libcups2-dev
  libsqlite3-dev   # the job journal (jobs.sqlite)
  libpsl-dev publicsuffix   # --allow-site wildcards: libpsl (opened on first use) and the list it reads
  # tests and benchmarks
  libgtest-dev libbenchmark-dev libzint-dev
  # printing: a real scheduler, the ordinary virtual printer, and tools to inspect what printed
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
  # fonts metric-compatible with the ones jobs name, and a CJK font
  fonts-liberation fonts-wqy-microhei fontconfig
  # test helpers: network namespaces, a browser for the end-to-end page test
  iproute2 python3 xvfb xauth chromium
  # Z64 label bitmaps; Node.js runs the independent ZPL renderer of the label tests
  zlib1g-dev nodejs
  # the Debian package and its test: cpack's dpkg tools, lintian, menu entry, manual page and unit checks
  dpkg-dev fakeroot lintian desktop-file-utils man-db systemd file util-linux passwd
  # fuzzing (scripts/fuzz.sh): clang with libFuzzer and the sanitizers
  clang
  # the local-network browser test makes its HTTPS page's certificate
  openssl
  # the listener for other devices: its certificate (libcrypto); Qt's TLS plugin loads libssl
  libssl-dev
  # the devices' browser test trusts the listener's certificate through an NSS database (certutil)
  libnss3-tools
  # the devices' listener advertises itself over mDNS (Avahi's client library); its test runs a
  # private system bus and Avahi daemon and browses with avahi-browse
  libavahi-client-dev avahi-daemon avahi-utils dbus
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# npm installs the label tests' ZPL renderer. Debian packages it apart from nodejs; a nodejs from
# elsewhere (NodeSource) carries its own and conflicts with Debian's, so only a missing npm is asked for.
if ! command -v npm >/dev/null; then
  missing+=(npm)
fi

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
