#!/usr/bin/env bash
# Installs the built suite into a staging folder and builds its Debian package, then checks what
# a desktop would see: exactly the expected files, an executable that leaves Qt's print support to
# its printing module, a launcher and an AppStream entry that their validators accept and that
# speak each of the suite's languages too, a package whose dependencies were worked out from the
# executable and its printing module, and (as root) that the package installs into a throwaway
# root and uninstalls without a trace.
# Usage: test_packaging.sh <build folder> <expected file list> "<language codes>"
set -euo pipefail
build="$1"
expected="$2"
read -r -a spoken <<< "$3"
[ "${#spoken[@]}" -gt 0 ] || { echo "FAIL: no languages given" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
app_id=com.tolvenmoot.ArdvelCelticAstrologySuite

# The install tree.
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/stage" && find . -type f -o -type l | sed 's|^\./||' | sort) > "$work/installed.txt"
diff -u "$expected" "$work/installed.txt" || fail "the install tree differs from $expected"
echo "install tree: $(wc -l < "$work/installed.txt") files as expected"

# Qt's print support is loaded with the printing module on the first print, not at every start.
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
! needed "$work/stage/usr/bin/celtic-astrology-suite" | grep -q PrintSupport \
    || fail "the executable links Qt's print support itself"
needed "$work/stage/usr/lib/celtic-astrology-suite/printing.so" | grep -q PrintSupport \
    || fail "the printing module does not link Qt's print support"

# The validators.
desktop-file-validate "$work/stage/usr/share/applications/$app_id.desktop" \
    || fail "desktop-file-validate refused the launcher"
appstreamcli validate --no-net "$work/stage/usr/share/metainfo/$app_id.metainfo.xml" \
    || fail "appstreamcli refused the AppStream entry"

# The launcher and the AppStream entry speak every language the suite speaks.
for lang in "${spoken[@]}"; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=" "$work/stage/usr/share/applications/$app_id.desktop" \
            || fail "the launcher has no $key[$lang]"
    done
    for element in name summary p; do
        grep -q "<$element xml:lang=\"$lang\">" \
            "$work/stage/usr/share/metainfo/$app_id.metainfo.xml" \
            || fail "the AppStream entry has no $element in $lang"
    done
done
echo "launcher and AppStream entry in ${spoken[*]}"

# The package.
cpack --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null
deb="$(ls "$work"/deb/*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libstdc++6 \
              fonts-dejavu-core qt6-wayland qt6-translations-l10n; do
    grep -q "\b$needed\b" <<< "$depends" || fail "the package does not depend on $needed"
done
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort > "$work/packaged.txt"
diff -u "$expected" "$work/packaged.txt" || fail "the package holds other files than the install"

# Installing and removing it, where the test may.
if [ "$(id -u)" -eq 0 ]; then
    root="$work/root"
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
    touch "$root/var/lib/dpkg/status"
    dpkg --root="$root" --force-depends --force-script-chrootless -i "$deb" >/dev/null 2>&1 \
        || fail "the package does not install"
    [ -x "$root/usr/bin/celtic-astrology-suite" ] || fail "no executable after installing"
    dpkg --root="$root" --force-depends --force-script-chrootless -r celtic-astrology-suite \
        >/dev/null 2>&1 || fail "the package does not uninstall"
    [ -z "$(find "$root/usr" -type f 2>/dev/null)" ] || fail "files left after uninstalling"
    echo "installed into and removed from a throwaway root"
else
    echo "not root: the package was checked with dpkg-deb only"
fi
echo "PASS"
