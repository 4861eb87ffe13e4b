#!/usr/bin/env bash
# The demo: the real program under Wine and Xvfb, with screenshots into the given folder.
# usage: demo.sh <win64 build folder> <screens folder>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
BUILD=$(cd "$1" && pwd)
mkdir -p "$2"
SCREENS=$(cd "$2" && pwd)
BIN="$BUILD/bin"
MAIN_TITLE="NHL09 Puckwarden v1.0"

wine_session_start "$BUILD"
cd "$BIN"
wine "$BIN/Puckwarden.exe" >/dev/null 2>&1 &
PROGRAM=$!
timeout 60 wine "$BIN/wintool.exe" wait "$MAIN_TITLE" 30000
sleep 1
screenshot "$SCREENS/main_window.png"
echo "screenshot: $SCREENS/main_window.png"
timeout 30 wine "$BIN/wintool.exe" close "$MAIN_TITLE" 10000
wait "$PROGRAM" || true
wine_session_end
