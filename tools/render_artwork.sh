#!/bin/bash
# Renders sources/*.svg of the installer and of the sample offers into the pictures beside them, which are committed.
# A source whose root has data-tiles="a b" is a row of equal tiles and gives NAME_a.png and NAME_b.png.
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

render_pictures() {
    local name=$1 tiles index
    read -ra tiles <<<"$(sed -n '1s/.*data-tiles="\([^"]*\)".*/\1/p' "sources/$name.svg")"
    if ((${#tiles[@]} == 0)); then
        rsvg-convert "sources/$name.svg" -o "$name.png"
        return
    fi
    rsvg-convert "sources/$name.svg" | convert - -crop "${#tiles[@]}x1@" +repage "PNG32:$work/%d.png"
    for index in "${!tiles[@]}"; do
        mv "$work/$index.png" "${name}_${tiles[index]}.png"
    done
}

render_icon() {
    local size
    for size in 16 20 24; do rsvg-convert -w $size sources/logo_small.svg -o "$work/icon$size.png"; done
    for size in 32 48 64 256; do rsvg-convert -w $size sources/logo.svg -o "$work/icon$size.png"; done
    optipng -quiet -o2 "$work/icon256.png"
    icotool --create --output app.ico "$work"/icon{16,20,24,32,48,64}.png --raw "$work/icon256.png"
}

# The loading form plays the GIF at eight times its own speed, so a delay of 0.32 s shows 25 frames a second.
render_loading() {
    rsvg-convert --zoom 4 sources/loading.svg |
        convert - -alpha off -duplicate 23 -distort SRT '%[fx:360*t/n]' -resize 25% +dither -colors 32 \
            -set delay 32 -loop 0 -layers OptimizeFrame loading.gif
}

for folder in resources/images tools/sample_offers/pictures; do
    cd "$root/$folder"
    for source in sources/*.svg; do
        case $source in
        */logo_small.svg) render_icon ;;
        */loading.svg) render_loading ;;
        *) render_pictures "$(basename "$source" .svg)" ;;
        esac
    done
    # -nc -nb keep eight bits a channel, which the installer draws without converting.
    optipng -quiet -o2 -nc -nb -strip all ./*.png
done
