#!/usr/bin/env bash
# Renders the hand-drawn SVG art of the suite into the pictures and icons the programs load:
#   src/content/art/trees/<Tree>.svg     -> src/content/pictures/trees/<Tree>.jpg     (125 x 129, baseline JPEG, no alpha)
#   src/content/art/animals/<Animal>.svg -> src/content/pictures/animals/<Animal>.jpg (124 x 127, baseline JPEG, no alpha)
#   src/content/art/icons/<name>.svg     -> src/content/icons/<name>.png             (32 x 32 PNG with alpha)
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
    echo "  e.g. apt-get install -y ${missing[*]}" >&2
    exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$icons"

# Every drawing in the folder $1 becomes a picture of the same name in the folder $2, $3 x $4 pixels, flattened onto
# the pictures' own dark purple background as a plain baseline sRGB JPEG; the build takes every picture there.
# Leaves the number of pictures written in $rendered.
render_pictures() {
    local from="$1" to="$2" width="$3" height="$4" src name
    rendered=0
    mkdir -p "$to"
    for src in "$from"/*.svg; do
        [ -e "$src" ] || continue
        name="$(basename "$src" .svg)"
        rsvg-convert --width "$width" --height "$height" --format png "$src" --output "$work/$name.png"
        "$convert_bin" "$work/$name.png" -background '#533768' -alpha remove -alpha off \
            -colorspace sRGB -type TrueColor -strip -interlace none -quality 90 \
            "JPEG:$to/$name.jpg"
        rendered=$((rendered + 1))
    done
}

render_pictures "$art/trees" "$tree_pictures" 125 129
tree_count=$rendered
render_pictures "$art/animals" "$animal_pictures" 124 127
animal_count=$rendered

icon_names=()
for src in "$art"/icons/*.svg; do
    name="$(basename "$src" .svg)"
    icon_names+=("$name")
    rsvg-convert --width 32 --height 32 --format png "$src" --output "$work/$name.png"
    "$convert_bin" "$work/$name.png" -strip -define png:exclude-chunks=date,time \
        "PNG32:$icons/$name.png"
done

echo "render-art.sh: wrote $tree_count tree pictures to ${tree_pictures#"$root"/}, $animal_count animal pictures to ${animal_pictures#"$root"/} and ${#icon_names[@]} icons to ${icons#"$root"/}"
