#!/usr/bin/env bash
# The demo: the real program under Wine and Xvfb, with screenshots into the given folder: the
# program watching a simulated NHL 09 match (the game's database in the game's folder and an
# exhibition save in the prefix's Documents, so the roster is filled too), its main, settings
# and help windows in English and in Russian, and its windows on a display at 150 % (144 DPI,
# a second prefix).
# usage: demo.sh <win64 build folder> <screens folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
BUILD=$(cd "$1" && pwd)
mkdir -p "$2"
SCREENS=$(cd "$2" && pwd)
BIN="$BUILD/bin"

wine_session_start "$BUILD"
cd "$BIN"
rm -rf "$BIN/screens" "$BIN/demo-output"
echo "-- the program watches a simulated match (about a minute)"
timeout 180 wine "$BIN/pw_demo.exe" match
for language in English Russian; do
    timeout 120 wine "$BIN/pw_demo.exe" "$language"
done
wine_session_end
echo "-- the windows at 150 % (144 DPI), in a second prefix"
wine_dpi_session_start "$BUILD" 144
timeout 120 wine "$BIN/e2e_dpi.exe" --gtest_filter='*WindowsAndControls*' >/dev/null ||
    echo "(a check of the windows at 144 DPI failed: ctest's e2e_dpi tells which)"
shopt -s nullglob
shots=("$BIN"/screens/*.bmp)
if [ ${#shots[@]} -eq 0 ]; then
    echo "demo failed: no screenshot was written" >&2
    wine_session_end
    exit 1
fi
for shot in "${shots[@]}"; do
    png="$SCREENS/$(basename "${shot%.bmp}").png"
    convert "$shot" "$png"
    echo "screenshot: $png"
done
# The match's game log and statistics files beside the screenshots.
OUTPUT="$(dirname "$SCREENS")/demo-output"
rm -rf "$OUTPUT"
mkdir -p "$OUTPUT"
cp "$BIN"/demo-output/* "$OUTPUT"/ 2>/dev/null || true
for kept in "$OUTPUT"/*; do echo "match file: $kept"; done
html=$(ls "$OUTPUT"/*_gamestat__*.html 2>/dev/null | head -n 1 || true)
if [ -n "$html" ] && command -v chromium >/dev/null; then
    rm -rf "$BUILD/chromium-profile"
    chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$BUILD/chromium-profile" --window-size=1024,400 \
        --screenshot="$SCREENS/summary_html.png" "file://$html" >/dev/null 2>&1
    echo "screenshot: $SCREENS/summary_html.png"
else
    echo "(no chromium: the summary's HTML file is not rendered)"
fi
wine_session_end
