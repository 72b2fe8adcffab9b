#!/usr/bin/env bash
# Regenerates the game's three embedded pictures and its icon in resources/ and checks them.
#
# Usage: tools/make_pictures.sh
#
# Writes resources/game_over.bmp (256x64), resources/title.bmp (256x128),
# resources/instructions.jpg (512x256), and the icon in the title's colors: a green Q with a red 2
# as resources/icon/quenvel2.svg, resources/icon/quenvel2-48.png and -128.png for the desktops,
# and resources/quenvel2.ico (16, 32, 48 and 256) for the Windows program. Needs ImageMagick (6
# or 7) and the Liberation fonts (Debian packages imagemagick and fonts-liberation2). The output is
# the same on every run; the script stops with a message and a non-zero status when a picture
# comes out wrong.
set -euo pipefail

repo_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out_dir="$repo_dir/resources"
font_dir="${LIBERATION_FONT_DIR:-/usr/share/fonts/truetype/liberation2}"

if command -v magick >/dev/null 2>&1; then
  im=(magick)
  identify=(magick identify)
else
  im=(convert)
  identify=(identify)
fi

work_dir="$(mktemp -d)"
trap 'rm -rf "$work_dir"' EXIT

fail() {
  echo "make_pictures: $*" >&2
  exit 1
}

for font in Sans-Bold Sans-Regular Sans-Italic; do
  [[ -r "$font_dir/Liberation$font.ttf" ]] || fail "missing font $font_dir/Liberation$font.ttf"
done

bold="$font_dir/LiberationSans-Bold.ttf"
regular="$font_dir/LiberationSans-Regular.ttf"
italic="$font_dir/LiberationSans-Italic.ttf"

title_green="rgb(16,200,32)"
digit_red="rgb(224,32,64)"

# Text is rendered five times too large and scaled down, which gives clean grey edges. Both
# helpers write a transparent layer to standard output as PNG.

# A line of text at a point size, as tall as the font's full line so lines share their baseline.
# Arguments: font, color, point size, text.
render_line() {
  local font="$1" color="$2" points="$3" text="$4"
  "${im[@]}" -background none -fill "$color" -font "$font" -pointsize $((points * 5)) \
    label:"$text" -filter Triangle -resize 20% -strip png:-
}

# Lettering scaled to fill a box exactly, for the large words whose extent is fixed.
# Arguments: font, color, width, height, text.
render_boxed() {
  local font="$1" color="$2" width="$3" height="$4" text="$5"
  "${im[@]}" -background none -fill "$color" -font "$font" -pointsize $((height * 5)) \
    label:"$text" -trim +repage -filter Triangle -resize "${width}x$height!" -strip png:-
}

# Bytes of a file as unsigned decimals, one a line: path, then optionally offset and count.
file_bytes() {
  local -a range=()
  [[ $# -lt 2 ]] || range=(-j "$2" -N "$3")
  od -An -v -tu1 "${range[@]}" "$1" | tr -s ' ' '\n' | sed '/^$/d'
}

# Little-endian unsigned field of a file: path, offset, width in bytes.
read_le() {
  local path="$1" offset="$2" width="$3" value=0 shift=0 byte
  for byte in $(file_bytes "$path" "$offset" "$width"); do
    value=$((value + (byte << shift)))
    shift=$((shift + 8))
  done
  echo "$value"
}

# Writes a little-endian 32-bit value into a file in place: path, offset, value.
write_le32() {
  local path="$1" offset="$2" value="$3"
  printf '%b' "$(printf '\\%03o\\%03o\\%03o\\%03o' $((value & 255)) $(((value >> 8) & 255)) \
    $(((value >> 16) & 255)) $(((value >> 24) & 255)))" |
    dd of="$path" bs=1 seek="$offset" conv=notrunc status=none
}

# Writes an 8-bit palette BMP: source image, palette image (at most 256 colors), output path.
# ImageMagick rounds 96 dpi to 3779 pixels per metre, so the density is set in the header here.
write_palette_bmp() {
  local source="$1" palette="$2" output="$3"
  "${im[@]}" "$source" +dither -remap "$palette" -type Palette -strip -compress none \
    -define bmp:format=bmp3 BMP3:"$output"
  write_le32 "$output" 38 3780
  write_le32 "$output" 42 3780
}

# Checks the headers of an 8-bit bottom-up BMP with a full palette: path, width, height.
check_palette_bmp() {
  local path="$1" width="$2" height="$3"
  local bytes=$((14 + 40 + 1024 + width * height))
  [[ "$(head -c 2 "$path")" == "BM" ]] || fail "$path: no BM signature"
  [[ "$(stat -c %s "$path")" -eq "$bytes" ]] || fail "$path: $(stat -c %s "$path") bytes, expected $bytes"
  local -a fields=(
    "file size:2:4:$bytes"
    "pixel offset:10:4:1078"
    "header size:14:4:40"
    "width:18:4:$width"
    "height (positive, so rows run bottom-up):22:4:$height"
    "planes:26:2:1"
    "bits per pixel:28:2:8"
    "compression:30:4:0"
    "horizontal pixels per metre:38:4:3780"
    "vertical pixels per metre:42:4:3780"
    "palette entries:46:4:256"
  )
  local field name offset width_bytes expected actual
  for field in "${fields[@]}"; do
    IFS=: read -r name offset width_bytes expected <<<"$field"
    actual="$(read_le "$path" "$offset" "$width_bytes")"
    [[ "$actual" -eq "$expected" ]] || fail "$path: $name is $actual, expected $expected"
  done
  local image_size
  image_size="$(read_le "$path" 34 4)"
  [[ "$image_size" -eq 0 || "$image_size" -eq $((width * height)) ]] ||
    fail "$path: image size field is $image_size"
}

# True when the BMP palette holds the color: path, red, green, blue.
palette_has_color() {
  local path="$1" red="$2" green="$3" blue="$4"
  file_bytes "$path" 54 1024 | paste - - - - | grep -q -P "^$blue\t$green\t$red\t0$"
}

# Checks that the lettering inside a region of a picture lies where it should: path, region
# (WxH+X+Y), expected box as x0 y0 x1 y1 inclusive, and a tolerance in pixels.
check_lettering_box() {
  local path="$1" region="$2" x0="$3" y0="$4" x1="$5" y1="$6" slack="$7"
  local box
  box="$("${im[@]}" "$path" -crop "$region" -fuzz 2% -format '%@' info:)"
  [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "$path: no lettering in $region"
  local left=${BASH_REMATCH[3]} top=${BASH_REMATCH[4]}
  local region_x="${region#*+}"
  local region_y="${region_x#*+}"
  region_x="${region_x%%+*}"
  left=$((left + region_x))
  top=$((top + region_y))
  local right=$((left + BASH_REMATCH[1] - 1)) bottom=$((top + BASH_REMATCH[2] - 1))
  local actual expected
  for actual in "$left:$x0" "$top:$y0" "$right:$x1" "$bottom:$y1"; do
    expected="${actual#*:}"
    actual="${actual%:*}"
    ((actual >= expected - slack && actual <= expected + slack)) ||
      fail "$path: lettering in $region spans $left,$top to $right,$bottom, expected $x0,$y0 to $x1,$y1"
  done
  echo "  lettering $left,$top to $right,$bottom"
}

# Palettes: 256 greys for the game-over picture; for the title 128 greys and 64 steps each from
# the title green and the digit red towards white, so every edge pixel finds a close color and
# the solid red stays exact.
"${im[@]}" -size 256x1 gradient:black-white -depth 8 "$work_dir/greys.png"
"${im[@]}" -size 128x1 gradient:black-white \
  \( -size 65x1 gradient:"$title_green"-white -crop 64x1+0+0 \) \
  \( -size 65x1 gradient:"$digit_red"-white -crop 64x1+0+0 \) \
  +repage +append -depth 8 "$work_dir/title_palette.png"

# Game over: 256x64, lettering from x 8 to 247 and y 16 to 47.
render_boxed "$bold" black 240 32 "GAME OVER" >"$work_dir/game_over_text.png"
"${im[@]}" -size 256x64 xc:white "$work_dir/game_over_text.png" -geometry +8+16 -composite \
  "$work_dir/game_over.png"
write_palette_bmp "$work_dir/game_over.png" "$work_dir/greys.png" "$out_dir/game_over.bmp"

# Title: 256x128; the name with the red digit beside it, the byline and the prompt below.
render_boxed "$bold" "$title_green" 198 72 "Quenvel" >"$work_dir/title_name.png"
render_boxed "$bold" "$digit_red" 20 31 "2" >"$work_dir/title_digit.png"
render_line "$italic" black 15 "A GAME BY HESPENGAR" >"$work_dir/title_byline.png"
render_line "$regular" black 14 "Press Space to begin" >"$work_dir/title_prompt.png"
"${im[@]}" -size 256x128 xc:white \
  "$work_dir/title_name.png" -geometry +14+12 -composite \
  "$work_dir/title_digit.png" -geometry +230+40 -composite \
  -gravity North \
  "$work_dir/title_byline.png" -geometry +0+94 -composite \
  "$work_dir/title_prompt.png" -geometry +0+111 -composite \
  +gravity "$work_dir/title.png"
write_palette_bmp "$work_dir/title.png" "$work_dir/title_palette.png" "$out_dir/title.bmp"

# Instructions: 512x256, a green heading over seven lines about the controls and the rules.
instruction_lines=(
  "Left and Right move the hanging piece one column;"
  "it wraps around from one edge of the board to the other."
  "Space drops it, and each of its tiles falls as far as it can."
  "Equal tiles touching edge to edge form a group."
  "A group clears when it has at least as many tiles as its value."
  "Tiles above fall into the gaps; chains score more."
  "A tile dropped into a full column ends the game; so does Escape."
)
render_line "$bold" "$title_green" 26 "How to play Quenvel2" >"$work_dir/heading.png"
instructions=("${im[@]}" -size 512x256 xc:white "$work_dir/heading.png" -geometry +24+18 -composite)
line_top=62
for index in "${!instruction_lines[@]}"; do
  render_line "$regular" black 16 "${instruction_lines[$index]}" >"$work_dir/line_$index.png"
  instructions+=("$work_dir/line_$index.png" -geometry "+24+$line_top" -composite)
  line_top=$((line_top + 26))
done
"${instructions[@]}" -type TrueColor -colorspace sRGB -strip -interlace none -quality 90 \
  -sampling-factor 2x2 -units PixelsPerInch -density 96 JPEG:"$out_dir/instructions.jpg"

# The icon, drawn once from these shapes on a 256 by 256 grid: as SVG for the scalable icon, and
# through ImageMagick four times too large and scaled down for the fixed sizes. A white rounded
# tile, the Q as a ring with its tail, and the 2 as one stroke.
icon_frame_grey="rgb(190,190,190)"
icon_tile="10,10 246,246 44,44"
icon_ring="104,112 60,70"
icon_tail="122,150 160,196"
icon_digit="M 176,150 C 178,124 224,122 226,150 C 228,172 194,190 178,222 L 228,222"
icon_dir="$out_dir/icon"
mkdir -p "$icon_dir"

# The numbers of a shape's geometry, in order: the geometry.
geometry_numbers() { tr ', ' '  ' <<<"$1" | xargs; }

read -r tile_x0 tile_y0 tile_x1 tile_y1 tile_radius _ <<<"$(geometry_numbers "$icon_tile")"
read -r ring_x ring_y ring_rx ring_ry <<<"$(geometry_numbers "$icon_ring")"
read -r tail_x0 tail_y0 tail_x1 tail_y1 <<<"$(geometry_numbers "$icon_tail")"
cat >"$icon_dir/quenvel2.svg" <<SVG
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <rect x="$tile_x0" y="$tile_y0" width="$((tile_x1 - tile_x0))" height="$((tile_y1 - tile_y0))" rx="$tile_radius" fill="#ffffff" stroke="$icon_frame_grey" stroke-width="4"/>
  <ellipse cx="$ring_x" cy="$ring_y" rx="$ring_rx" ry="$ring_ry" fill="none" stroke="$title_green" stroke-width="30"/>
  <line x1="$tail_x0" y1="$tail_y0" x2="$tail_x1" y2="$tail_y1" stroke="$title_green" stroke-width="30" stroke-linecap="round"/>
  <path d="$icon_digit" fill="none" stroke="$digit_red" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>
</svg>
SVG

scale="affine 4,0,0,4,0,0"
"${im[@]}" -size 1024x1024 xc:none \
  -draw "$scale fill white stroke $icon_frame_grey stroke-width 4 roundrectangle $icon_tile" \
  -draw "$scale fill none stroke $title_green stroke-width 30 ellipse $icon_ring 0,360" \
  -draw "$scale fill none stroke $title_green stroke-width 30 stroke-linecap round line $icon_tail" \
  -draw "$scale fill none stroke $digit_red stroke-width 22 stroke-linecap round stroke-linejoin round path '$icon_digit'" \
  "$work_dir/icon.png"
icon_png() {
  "${im[@]}" "$work_dir/icon.png" -filter Triangle -resize "$1x$1" -depth 8 -strip \
    -define png:exclude-chunks=date,time "$2"
}
icon_png 48 "$icon_dir/quenvel2-48.png"
icon_png 128 "$icon_dir/quenvel2-128.png"
for size in 16 32 48 256; do
  icon_png "$size" "$work_dir/icon-$size.png"
done
"${im[@]}" "$work_dir"/icon-{16,32,48,256}.png "$out_dir/quenvel2.ico"

# Checks.
echo "resources/game_over.bmp"
check_palette_bmp "$out_dir/game_over.bmp" 256 64
check_lettering_box "$out_dir/game_over.bmp" 256x64+0+0 8 16 247 47 1

echo "resources/title.bmp"
check_palette_bmp "$out_dir/title.bmp" 256 128
palette_has_color "$out_dir/title.bmp" 224 32 64 || fail "title.bmp: palette lacks red 224, green 32, blue 64"
check_lettering_box "$out_dir/title.bmp" 220x92+0+0 14 12 211 83 1
check_lettering_box "$out_dir/title.bmp" 36x60+220+20 230 40 249 70 1
check_lettering_box "$out_dir/title.bmp" 256x36+0+92 38 96 217 126 1
solid_red="$("${im[@]}" "$out_dir/title.bmp" -crop 20x31+230+40 -fill black +opaque "$digit_red" \
  -fill white -opaque "$digit_red" -format '%[fx:round(mean*w*h)]' info:)"
((solid_red >= 150)) || fail "title.bmp: only $solid_red pixels of the digit are exactly red 224, green 32, blue 64"
echo "  $solid_red digit pixels exactly red 224, green 32, blue 64"

echo "resources/instructions.jpg"
jpeg_info="$("${identify[@]}" -format '%m %wx%h %[colorspace] %[units] %x %y %[interlace]' \
  "$out_dir/instructions.jpg")"
[[ "$jpeg_info" == "JPEG 512x256 sRGB PixelsPerInch 96 96 None" ]] ||
  fail "instructions.jpg: got '$jpeg_info'"
# Walk the segments up to the frame header: its marker (192 for baseline) and component count.
frame="$(file_bytes "$out_dir/instructions.jpg" | awk '
    { byte[NR] = $1 }
    END {
        at = 3
        while (at + 3 <= NR && byte[at] == 255) {
            marker = byte[at + 1]
            if (marker >= 192 && marker <= 207 && marker != 196 && marker != 200 && marker != 204) {
                print marker, byte[at + 9]
                exit
            }
            at += 2 + byte[at + 2] * 256 + byte[at + 3]
        }
    }')"
[[ "$frame" == "192 3" ]] || fail "instructions.jpg: frame header is '$frame', expected baseline with 3 components"
echo "  $(stat -c %s "$out_dir/instructions.jpg") bytes, baseline, 3 components, 96 dpi"

echo "resources/icon and resources/quenvel2.ico"
for size in 48 128; do
  info="$("${identify[@]}" -format '%m %wx%h %[channels] %z' "$icon_dir/quenvel2-$size.png")"
  [[ "$info" == "PNG ${size}x$size srgba 8" ]] || fail "quenvel2-$size.png: got '$info'"
done
grep -q 'viewBox="0 0 256 256"' "$icon_dir/quenvel2.svg" || fail "quenvel2.svg: no 256 by 256 view box"
# Windows takes the sizes of an icon only with 8 bits a channel.
ico_sizes="$("${identify[@]}" -format '%w:%z ' "$out_dir/quenvel2.ico")"
[[ "$ico_sizes" == "16:8 32:8 48:8 256:8 " ]] ||
  fail "quenvel2.ico: sizes and depths '$ico_sizes', expected 16, 32, 48 and 256 at 8 bits"
echo "  48 and 128 pixel PNGs, the SVG, an icon of 16, 32, 48 and 256 pixels, 8 bits a channel"
