#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Tavorin need.
# Idempotent: installs only what is missing, and says what it installs.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev libqt6svg6 qt6-svg-dev libqt6sql6-sqlite
  qt6-tools-dev qt6-l10n-tools
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  xvfb xauth xdotool x11-utils imagemagick
  openbox
  xclip
  librsvg2-bin
  dpkg-dev
  locales
  appstream
  desktop-file-utils
  groff-base
  lintian
  clang-format
  libcfitsio-dev qt6-image-formats-plugins
  clang libclang-rt-14-dev
  python3-icalendar
)

# The tests run the commands under a comma-decimal locale, which Debian makes only on request.
make_test_locale() {
  if locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then return; fi
  echo "setup: making the locale de_DE.UTF-8"
  if [ "$(id -u)" -ne 0 ]; then sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
  else localedef -i de_DE -f UTF-8 de_DE.UTF-8; fi
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: every package is already installed"
  make_test_locale
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "setup: installing ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
make_test_locale
