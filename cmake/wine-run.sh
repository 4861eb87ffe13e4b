#!/bin/sh
# Runs a Windows exe under Wine in the build tree's own prefix (CMAKE_CROSSCOMPILING_EMULATOR).
# The caller (./run) sets WINEPREFIX; without it the exe would touch ~/.wine, which we never do.
if [ -z "$WINEPREFIX" ]; then echo "wine-run.sh: WINEPREFIX is not set" >&2; exit 2; fi
export WINEARCH=win64
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}"
export LC_ALL="${LC_ALL:-C.UTF-8}"   # keeps the ANSI code page at 1252
exec wine "$@"
