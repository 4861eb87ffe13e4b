# Wine and Xvfb for the Windows tests and the demo; sourced by ./run and tests/e2e/demo.sh.
# A private prefix per build tree (never ~/.wine), Xvfb on a free display, and everything that
# was started ended again by its own pid or by `wineserver -k` for our prefix.

HARNESS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
PW_ROOT=$(cd "$HARNESS_DIR/../.." && pwd)
XVFB_PID=""

wine_env() {
    export WINEPREFIX="$1"
    export WINEARCH=win64
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export LC_ALL=C.UTF-8    # keeps the ANSI code page at 1252
}

# A template prefix is made once (about 10 s) and cloned for each session in no time; it is
# made again when the script that makes it has changed. The clone is <build>/<name>, by
# default <build>/wineprefix.
wine_prefix_for() {
    local build=$1 name=${2:-wineprefix}
    local template="$PW_ROOT/build/wine-template"
    local stamp
    stamp=$(md5sum "$PW_ROOT/cmake/make_prefix.sh" | cut -d' ' -f1)
    if [ "$(cat "$template/.pw-ready" 2>/dev/null)" != "$stamp" ]; then
        echo "-- making the Wine prefix template"
        # Wine's first boot has failed once in a while for no reason we could repeat: its
        # output is kept, and a second try starts from a stopped server and an empty folder.
        local log="$PW_ROOT/build/wine-template.log" try
        for try in 1 2; do
            if sh "$PW_ROOT/cmake/make_prefix.sh" "$template" >"$log" 2>&1; then
                echo "$stamp" >"$template/.pw-ready"
                break
            fi
            echo "-- making the Wine prefix template failed (try $try); the end of its output:"
            tail -n 20 "$log"
            WINEPREFIX="$template" wineserver -k >/dev/null 2>&1 || true
            [ "$try" -eq 2 ] && return 1
        done
    fi
    sh "$PW_ROOT/cmake/clone_prefix.sh" "$template" "$build/$name"
    rm -f "$build/$name/.pw-ready"
}

# usage: xvfb_start [WIDTHxHEIGHTxDEPTH], 1024x768x24 by default
xvfb_start() {
    local n screen=${1:-1024x768x24}
    for n in $(seq 91 140); do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
            Xvfb ":$n" -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
            XVFB_PID=$!
            local i
            for i in $(seq 1 100); do
                [ -e "/tmp/.X11-unix/X$n" ] && break
                kill -0 "$XVFB_PID" 2>/dev/null || break
                sleep 0.05
            done
            if [ -e "/tmp/.X11-unix/X$n" ]; then
                export DISPLAY=":$n"
                return 0
            fi
        fi
    done
    echo "no free X display" >&2
    return 1
}

wine_session_start() {
    local build
    build=$(cd "$1" && pwd)
    wine_prefix_for "$build"
    wine_env "$build/wineprefix"
    xvfb_start
    trap wine_session_end EXIT
    # A persistent server for the whole session: each test then starts in milliseconds.
    wineserver -p
    wine cmd /c exit >/dev/null 2>&1 || true
}

# A session as above in a second prefix of its own (<build>/wineprefix-<dpi>dpi) whose display
# is set to another DPI (LogPixels), on a full-HD screen of its own where the windows at that
# scale still fit.
wine_dpi_session_start() {
    local build dpi=$2
    build=$(cd "$1" && pwd)
    wine_prefix_for "$build" "wineprefix-${dpi}dpi"
    wine_env "$build/wineprefix-${dpi}dpi"
    xvfb_start 1920x1080x24
    trap wine_session_end EXIT
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
    wineserver -k >/dev/null 2>&1 || true    # every process from now on starts at that DPI
    wineserver -p
    wine cmd /c exit >/dev/null 2>&1 || true
}

wine_session_end() {
    if [ -n "${WINEPREFIX:-}" ]; then wineserver -k >/dev/null 2>&1 || true; fi
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" >/dev/null 2>&1 || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    fi
    trap - EXIT
}

# Screenshot of the whole virtual screen as PNG.
screenshot() { import -window root "$1"; }
