#!/bin/sh
# Draws the two decorative pictures of the adverts screen (cleaning products:
# soap, bubbles, a sponge, bottles) and writes them as baseline JFIF JPEGs,
# three 8-bit colour components, 4:2:0, quality 85, no metadata:
#
#   advert1.jpg  400 x 270   soap bar on a dish, a sponge, bubbles
#   advert2.jpg  400 x 419   detergent bottle, spray bottle, bubbles
#
# The JPEGs are kept in the source tree, so the build itself does not need
# ImageMagick; run this script again only to change the pictures.
#
# Needs ImageMagick 6 (`convert`).  Usage: adverts/make-pictures.sh [outdir]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

W=0
H=0

# layer NAME "x1,y1 colour1 x2,y2 colour2" "draw primitives"
# A shape filled with a linear gradient running from point 1 to point 2.
layer() {
    convert -size "${W}x${H}" xc: -sparse-color barycentric "$2" \
        \( -size "${W}x${H}" xc:black -fill white -stroke none -draw "$3" \) \
        -alpha off -compose CopyOpacity -composite "$tmp/$1.png"
}

# flat NAME "draw arguments"
# Anything ImageMagick can draw, on a transparent canvas.
flat() {
    name=$1
    shift
    convert -size "${W}x${H}" xc:none -stroke none "$@" "$tmp/$name.png"
}

# shadow NAME BLUR OPACITY "draw primitives"
# A soft dark shadow under a shape.
shadow() {
    convert -size "${W}x${H}" xc:none -fill "rgba(40,60,90,$3)" -stroke none \
        -draw "$4" -blur "0x$2" "$tmp/$1.png"
}

# bubble NAME CX CY R
# A soap bubble: nearly clear body, a rainbow-tinted rim and two highlights.
bubble() {
    cx=$2; cy=$3; r=$4
    hx=$((cx - r * 4 / 10)); hy=$((cy - r * 4 / 10)); hr=$((r / 4 + 1)); hr2=$((r / 6 + 1))
    lx=$((cx + r * 45 / 100)); ly=$((cy + r * 45 / 100)); lr=$((r / 8 + 1))
    convert -size "${W}x${H}" xc:none \
        -fill 'rgba(255,255,255,0.18)' -stroke 'rgba(150,200,255,0.85)' -strokewidth 2 \
        -draw "circle $cx,$cy $((cx + r)),$cy" \
        -fill none -stroke 'rgba(255,170,220,0.55)' -strokewidth 1 \
        -draw "arc $((cx - r + 2)),$((cy - r + 2)) $((cx + r - 2)),$((cy + r - 2)) 20,160" \
        -stroke none -fill 'rgba(255,255,255,0.9)' \
        -draw "ellipse $hx,$hy $hr,$hr2 0,360" \
        -fill 'rgba(255,255,255,0.6)' \
        -draw "circle $lx,$ly $((lx + lr)),$ly" \
        "$tmp/$1.png"
}

# sparkle NAME CX CY R
# A four-pointed glint.
sparkle() {
    cx=$2; cy=$3; r=$4; s=$((r / 5 + 1))
    convert -size "${W}x${H}" xc:none -fill 'rgba(255,255,255,0.95)' -stroke none \
        -draw "polygon $cx,$((cy - r)) $((cx + s)),$((cy - s)) $((cx + r)),$cy $((cx + s)),$((cy + s)) $cx,$((cy + r)) $((cx - s)),$((cy + s)) $((cx - r)),$cy $((cx - s)),$((cy - s))" \
        -blur 0x0.6 "$tmp/$1.png"
}

# stack OUTPUT LAYER...
# Flattens the layers in order and writes the final JPEG.
stack() {
    target=$1
    shift
    set -- $(for n in "$@"; do printf '%s ' "$tmp/$n.png"; done)
    convert "$@" -background white -layers flatten -alpha off \
        -colorspace sRGB -type TrueColor -depth 8 \
        -strip -interlace None -sampling-factor 2x2,1x1,1x1 -quality 85 \
        "JPEG:$target"
}

# ---------------------------------------------------------------------------
# advert1.jpg: a pink soap bar on a white dish, a yellow and green sponge,
# bubbles rising over a light aqua bathroom wall.
W=400
H=270

layer a1_wall "0,0 #bfe9f2 0,200 #eefafc" "rectangle 0,0 400,200"
flat a1_tiles -fill none -stroke 'rgba(255,255,255,0.55)' -strokewidth 2 \
    -draw "line 0,50 400,50" -draw "line 0,100 400,100" -draw "line 0,150 400,150" \
    -draw "line 80,0 80,200" -draw "line 160,0 160,200" -draw "line 240,0 240,200" \
    -draw "line 320,0 320,200"
layer a1_shelf "0,196 #f7f3ee 0,270 #d9cfc4" "rectangle 0,196 400,270"
flat a1_shelf_edge -fill 'rgba(255,255,255,0.8)' -draw "rectangle 0,196 400,199"

shadow a1_dish_shadow 6 0.35 "ellipse 150,232 118,18 0,360"
layer a1_dish "150,200 #ffffff 150,240 #c9d6df" "ellipse 150,222 115,20 0,360"
layer a1_dish_in "150,205 #dfe8ee 150,232 #ffffff" "ellipse 150,219 96,13 0,360"

shadow a1_soap_shadow 5 0.35 "roundrectangle 72,190 228,226 24,24"
layer a1_soap "80,130 #ffc2d6 220,220 #e2688f" "roundrectangle 70,138 230,222 26,26"
layer a1_soap_top "90,140 #ffe3ec 210,190 #f59ab8" "roundrectangle 84,146 216,190 20,20"
flat a1_soap_shine -fill 'rgba(255,255,255,0.7)' \
    -draw "roundrectangle 96,152 150,160 4,4" -draw "roundrectangle 96,166 118,172 3,3"
flat a1_foam -fill 'rgba(255,255,255,0.92)' \
    -draw "circle 92,138 92,128" -draw "circle 108,134 108,122" -draw "circle 124,138 124,129" \
    -draw "circle 212,146 212,139" -draw "circle 222,152 222,146"

shadow a1_sponge_shadow 6 0.35 "roundrectangle 270,222 382,246 10,10"
layer a1_sponge "270,170 #ffe27a 380,240 #f2b531" "roundrectangle 266,176 384,240 10,10"
layer a1_scrub "270,150 #5fc46d 380,180 #2f8f47" "roundrectangle 266,150 384,182 10,10"
flat a1_scrub_texture -fill none -stroke 'rgba(20,90,40,0.35)' -strokewidth 1 \
    -draw "line 276,158 300,158" -draw "line 306,164 336,164" -draw "line 340,157 372,157" \
    -draw "line 280,172 310,172" -draw "line 322,171 360,171"
flat a1_pores -fill 'rgba(200,130,20,0.55)' \
    -draw "ellipse 284,196 5,3 0,360" -draw "ellipse 306,210 4,3 0,360" -draw "ellipse 330,194 6,3 0,360" \
    -draw "ellipse 356,206 5,4 0,360" -draw "ellipse 372,190 3,2 0,360" -draw "ellipse 292,226 4,2 0,360" \
    -draw "ellipse 322,226 6,3 0,360" -draw "ellipse 350,228 4,3 0,360" -draw "ellipse 340,212 3,2 0,360"

bubble a1_b1 150 92 26
bubble a1_b2 196 56 17
bubble a1_b3 112 48 13
bubble a1_b4 240 100 11
bubble a1_b5 300 70 22
bubble a1_b6 350 118 14
bubble a1_b7 60 92 10
bubble a1_b8 262 30 9
bubble a1_b9 40 30 15
sparkle a1_s1 228 150 9
sparkle a1_s2 370 40 7

stack "$out/advert1.jpg" a1_wall a1_tiles a1_shelf a1_shelf_edge \
    a1_dish_shadow a1_dish a1_dish_in a1_soap_shadow a1_soap a1_soap_top a1_soap_shine a1_foam \
    a1_sponge_shadow a1_sponge a1_scrub a1_scrub_texture a1_pores \
    a1_b1 a1_b2 a1_b3 a1_b4 a1_b5 a1_b6 a1_b7 a1_b8 a1_b9 a1_s1 a1_s2

# ---------------------------------------------------------------------------
# advert2.jpg: a blue detergent bottle and a green spray bottle on a counter,
# bubbles and glints over a soft lavender background.
W=400
H=419

layer a2_wall "0,0 #e6e0f7 0,330 #fbfaff" "rectangle 0,0 400,330"
flat a2_glow -fill 'rgba(255,255,255,0.8)' -draw "ellipse 200,230 170,110 0,360" -blur 0x30
layer a2_counter "0,326 #a9d8e6 0,419 #6fb2c9" "rectangle 0,326 400,419"
flat a2_counter_edge -fill 'rgba(255,255,255,0.7)' -draw "rectangle 0,326 400,330"

# Detergent bottle: body, shoulder, neck, cap, handle hole, label.
shadow a2_bottle_shadow 8 0.4 "ellipse 150,370 100,14 0,360"
layer a2_bottle "60,200 #7cc4ff 240,200 #1d5fb8" \
    "roundrectangle 60,170 240,372 28,28 roundrectangle 96,120 204,200 30,30"
layer a2_neck "110,90 #6ab7f5 190,90 #2a6cc0" "rectangle 124,82 176,130"
layer a2_cap "110,50 #ff8a80 190,50 #d83b4a" "roundrectangle 114,46 186,90 8,8"
flat a2_cap_ribs -fill none -stroke 'rgba(120,20,30,0.35)' -strokewidth 2 \
    -draw "line 128,52 128,84" -draw "line 142,52 142,84" -draw "line 158,52 158,84" -draw "line 172,52 172,84"
flat a2_handle -fill 'rgba(230,235,250,1)' -draw "roundrectangle 196,186 222,256 12,12"
layer a2_label "80,240 #ffffff 220,330 #e4eef8" "roundrectangle 78,228 196,340 14,14"
layer a2_label_drop "120,250 #9fdcff 160,320 #1e88e5" \
    "path 'M 137,252 C 137,252 112,284 112,298 C 112,312 124,322 137,322 C 150,322 162,312 162,298 C 162,284 137,252 137,252 Z'"
flat a2_label_band -fill '#ffcf4d' -draw "rectangle 78,326 196,334"
flat a2_bottle_shine -fill 'rgba(255,255,255,0.45)' \
    -draw "roundrectangle 70,186 82,350 6,6" -draw "roundrectangle 108,128 118,180 5,5"

# Spray bottle: body, neck, trigger head, nozzle, trigger, tube.
shadow a2_spray_shadow 7 0.4 "ellipse 318,372 62,10 0,360"
layer a2_spray "262,250 #a8ecb4 372,250 #2e9e55" \
    "roundrectangle 262,190 374,372 22,22 roundrectangle 282,168 354,210 16,16"
flat a2_spray_liquid -fill 'rgba(40,150,80,0.35)' -draw "roundrectangle 266,262 370,368 18,18"
layer a2_spray_neck "300,150 #ffffff 336,150 #cfd8dc" "rectangle 298,140 338,172"
layer a2_spray_head "280,100 #ffffff 360,140 #b0bec5" \
    "polygon 268,104 352,104 360,118 352,146 286,146 268,124"
flat a2_nozzle -fill '#90a4ae' -draw "rectangle 254,108 270,120"
layer a2_trigger "280,140 #eceff1 300,200 #90a4ae" \
    "polygon 286,146 306,146 300,196 290,200 282,190"
flat a2_tube -fill none -stroke 'rgba(255,255,255,0.6)' -strokewidth 2 -draw "line 318,172 318,360"
flat a2_spray_shine -fill 'rgba(255,255,255,0.5)' -draw "roundrectangle 272,206 282,354 5,5"
flat a2_mist -fill 'rgba(255,255,255,0.55)' \
    -draw "circle 236,112 236,109" -draw "circle 226,104 226,102" -draw "circle 228,120 228,118" \
    -draw "circle 214,96 214,94" -draw "circle 212,116 212,113" -draw "circle 200,106 200,104"

bubble a2_b1 50 120 24
bubble a2_b2 34 210 14
bubble a2_b3 240 58 18
bubble a2_b4 346 40 26
bubble a2_b5 376 120 12
bubble a2_b6 40 300 18
bubble a2_b7 232 250 12
bubble a2_b8 120 22 10
bubble a2_b9 385 226 11
sparkle a2_s1 90 70 10
sparkle a2_s2 300 86 8
sparkle a2_s3 226 330 9

stack "$out/advert2.jpg" a2_wall a2_glow a2_counter a2_counter_edge \
    a2_bottle_shadow a2_bottle a2_neck a2_cap a2_cap_ribs a2_handle a2_label a2_label_drop \
    a2_label_band a2_bottle_shine \
    a2_spray_shadow a2_spray a2_spray_liquid a2_spray_neck a2_spray_head a2_nozzle a2_trigger \
    a2_tube a2_spray_shine a2_mist \
    a2_b1 a2_b2 a2_b3 a2_b4 a2_b5 a2_b6 a2_b7 a2_b8 a2_b9 a2_s1 a2_s2 a2_s3
