#!/usr/bin/env bash
# Renders the hand-drawn SVG art of the suite into the pictures and icons the programs load:
#   src/content/art/trees/<Tree>.svg     -> src/content/pictures/trees/<Tree>.jpg     (125 x 129, baseline JPEG, no alpha)
#   src/content/art/animals/<Animal>.svg -> src/content/pictures/animals/<Animal>.jpg (124 x 127, baseline JPEG, no alpha)
#   src/content/art/icons/<name>.svg     -> src/content/icons/<name>.png             (32 x 32 PNG with alpha)
# and each of them again at twice the size as <name>@2x.<ext>, which Qt shows on screens with two
# device pixels to a logical pixel. The suite's icon also goes into the desktop's icon theme:
#   src/content/art/icons/suite.svg      -> packaging/icons/hicolor/<n>x<n>/apps/<app id>.png (n = 16 ... 256)
#                                        and packaging/icons/hicolor/scalable/apps/<app id>.svg
# Needs rsvg-convert (Debian package librsvg2-bin) and ImageMagick's convert (Debian package imagemagick).
# Runs from any folder.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
art="$root/src/content/art"
tree_pictures="$root/src/content/pictures/trees"
animal_pictures="$root/src/content/pictures/animals"
icons="$root/src/content/icons"


missing=()
if ! command -v rsvg-convert >/dev/null 2>&1; then
    missing+=(librsvg2-bin)
fi
convert_bin=""
for candidate in /usr/bin/convert "$(command -v convert 2>/dev/null || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ] && "$candidate" -version 2>/dev/null | grep -q ImageMagick; then
        convert_bin="$candidate"
        break
    fi
done
if [ -z "$convert_bin" ]; then
    missing+=(imagemagick)
fi
if [ "${#missing[@]}" -gt 0 ]; then
    echo "render-art.sh: missing tools; install the Debian packages: ${missing[*]}" >&2
    echo "  e.g. apt-get install -y ${missing[*]}  (or, as root: bash tools/deps.sh art)" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$icons"

# Every drawing in the folder $1 becomes a picture of the same name in the folder $2, $3 x $4 pixels, flattened onto
# the pictures' own dark purple background as a plain baseline sRGB JPEG; the build takes every picture there.
# Leaves the number of pictures written in $rendered.
render_pictures() {
    local from="$1" to="$2" width="$3" height="$4" src name scale suffix
    rendered=0
    mkdir -p "$to"
    for src in "$from"/*.svg; do
        [ -e "$src" ] || continue
        name="$(basename "$src" .svg)"
        for scale in 1 2; do
            suffix=""
            [ "$scale" = 1 ] || suffix="@${scale}x"
            rsvg-convert --width $((width * scale)) --height $((height * scale)) --format png "$src" \
                --output "$work/$name.png"
            "$convert_bin" "$work/$name.png" -background '#533768' -alpha remove -alpha off \
                -colorspace sRGB -type TrueColor -strip -interlace none -quality 90 \
                "JPEG:$to/$name$suffix.jpg"
        done
        rendered=$((rendered + 1))
    done
}

# One icon, $2 pixels square, from the drawing $1 into the PNG file $3.
render_icon() {
    rsvg-convert --width "$2" --height "$2" --format png "$1" --output "$work/icon.png"
    "$convert_bin" "$work/icon.png" -strip -define png:exclude-chunks=date,time "PNG32:$3"
}

render_pictures "$art/trees" "$tree_pictures" 125 129
tree_count=$rendered
render_pictures "$art/animals" "$animal_pictures" 124 127
animal_count=$rendered

icon_names=()
for src in "$art"/icons/*.svg; do
    name="$(basename "$src" .svg)"
    icon_names+=("$name")
    render_icon "$src" 32 "$icons/$name.png"
    render_icon "$src" 64 "$icons/$name@2x.png"
done

app_id="com.tolvenmoot.ArdvelCelticAstrologySuite"
theme="$root/packaging/icons/hicolor"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "$theme/${size}x$size/apps"
    render_icon "$art/icons/suite.svg" "$size" "$theme/${size}x$size/apps/$app_id.png"
done
mkdir -p "$theme/scalable/apps"
cp "$art/icons/suite.svg" "$theme/scalable/apps/$app_id.svg"

echo "render-art.sh: wrote $tree_count tree pictures to ${tree_pictures#"$root"/}, $animal_count animal pictures to ${animal_pictures#"$root"/} and ${#icon_names[@]} icons to ${icons#"$root"/} (each also at twice the size), and the suite's icon to ${theme#"$root"/}"
