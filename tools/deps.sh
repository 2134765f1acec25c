#!/usr/bin/env bash
# Makes sure the Debian packages the suite and its tests need are installed.
# Usage: tools/deps.sh run|test|bench|art
# As root it installs what is missing with apt-get; otherwise it names the packages and stops.
set -euo pipefail

# qt6-l10n-tools compiles the translations into the executable; qt6-translations-l10n holds
# Qt's own texts (file and print dialogs, standard buttons) in the suite's languages.
run_packages=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev qt6-wayland
              qt6-l10n-tools qt6-translations-l10n xvfb xauth fonts-dejavu-core)
# The Wayland runs: Qt's Wayland client draws window frames only where EGL works, which under the
# headless compositor is Mesa's software driver (libgl1-mesa-dri); named so that every machine
# runs them with frames. chromium opens the command line's HTML pages headless, as a browser
# shows them.
test_packages=(unrtf libreoffice-writer-nogui poppler-utils openbox x11-utils
               desktop-file-utils appstream dpkg-dev weston libxcb1-dev
               libegl-mesa0 libgl1-mesa-dri chromium)

bench_packages=(valgrind python3)

# tools/render-art.sh turns the SVG drawings into the pictures and icons.
art_packages=(librsvg2-bin imagemagick)

wanted=("${run_packages[@]}")
case "${1:-run}" in
    test) wanted+=("${test_packages[@]}") ;;
    bench) wanted+=("${bench_packages[@]}") ;;
    art) wanted=("${art_packages[@]}") ;;
esac

missing=()
for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root:  apt-get install ${missing[*]}" >&2
    exit 1
fi
echo "Installing missing packages: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
