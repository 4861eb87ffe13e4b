#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of its own set to a DPI, on a screen of its own.
# usage: at_dpi.sh <win64 build folder> <dpi> <program> [arguments]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../harness.sh"
build=$1 dpi=$2
shift 2
wine_dpi_session_start "$build" "$dpi"
rc=0
wine "$@" || rc=$?
wine_session_end
exit $rc
