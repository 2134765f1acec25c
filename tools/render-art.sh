#!/usr/bin/env bash
# Renders the hand-drawn SVG art of the suite into the pictures and icons the programs load:
#   src/content/art/trees/<Tree>.svg -> src/content/pictures/trees/<Tree>.jpg (125 x 129, baseline JPEG, no alpha)
#   src/content/art/icons/<name>.svg -> src/content/icons/<name>.png       (32 x 32 PNG with alpha)
# Needs rsvg-convert (Debian package librsvg2-bin) and ImageMagick's convert (Debian package imagemagick).
# Runs from any folder.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
art="$root/src/content/art"
pictures="$root/src/content/pictures/trees"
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

mkdir -p "$pictures" "$icons"

# Every drawing in art/ becomes a picture of the same name; the build takes every picture there.
trees=()
for src in "$art"/trees/*.svg; do
    tree="$(basename "$src" .svg)"
    trees+=("$tree")
    rsvg-convert --width 125 --height 129 --format png "$src" --output "$work/$tree.png"
    # Flatten onto the picture's own dark purple background; plain baseline sRGB JPEG.
    "$convert_bin" "$work/$tree.png" -background '#533768' -alpha remove -alpha off \
        -colorspace sRGB -type TrueColor -strip -interlace none -quality 90 \
        "JPEG:$pictures/$tree.jpg"
done

icon_names=()
for src in "$art"/icons/*.svg; do
    name="$(basename "$src" .svg)"
    icon_names+=("$name")
    rsvg-convert --width 32 --height 32 --format png "$src" --output "$work/$name.png"
    "$convert_bin" "$work/$name.png" -strip -define png:exclude-chunks=date,time \
        "PNG32:$icons/$name.png"
done

echo "render-art.sh: wrote ${#trees[@]} tree pictures to ${pictures#"$root"/} and ${#icon_names[@]} icons to ${icons#"$root"/}"
