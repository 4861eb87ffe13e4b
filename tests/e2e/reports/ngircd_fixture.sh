#!/usr/bin/env bash
# ngircd on 127.0.0.1:6667, the port the program's IRC client uses, for the Windows tests:
#   ngircd_fixture.sh start <folder>   writes the configuration, starts it, waits until it listens
#   ngircd_fixture.sh stop <folder>    ends it by its own pid (TERM, then KILL)
# Fails when 6667 is taken already: that server is not ours to use or to end.
set -u
action=$1
folder=$2
pidfile="$folder/ngircd.started.pid"

listening() { (exec 3<>/dev/tcp/127.0.0.1/6667) 2>/dev/null; }

case "$action" in
    start)
        mkdir -p "$folder"
        if listening; then
            echo "port 6667 is taken: another IRC server runs; the IRC tests need it free" >&2
            exit 1
        fi
        cat >"$folder/ngircd.conf" <<CONF
[Global]
	Name = irc.puckwarden.test
	Info = Puckwarden test server
	Listen = 127.0.0.1
	Ports = 6667
	MotdPhrase = "test"
	PidFile = $folder/ngircd.pid
	AdminInfo1 = test
	AdminInfo2 = test
	AdminEMail = nobody@localhost
[Limits]
	MaxConnectionsIP = 0
	PingTimeout = 120
	PongTimeout = 20
	MaxNickLength = 30
	MaxPenaltyTime = 0
[Options]
	DNS = no
	Ident = no
	PAM = no
	AllowRemoteOper = no
[Channel]
	Name = #nhl
	Topic = test
CONF
        ngircd -n -f "$folder/ngircd.conf" </dev/null >"$folder/ngircd.log" 2>&1 &
        echo $! >"$pidfile"
        for _ in $(seq 1 100); do
            listening && exit 0
            kill -0 "$(cat "$pidfile")" 2>/dev/null || break
            sleep 0.05
        done
        echo "ngircd did not start listening on 6667" >&2
        cat "$folder/ngircd.log" >&2
        exit 1
        ;;
    stop)
        [ -f "$pidfile" ] || exit 0
        pid=$(cat "$pidfile")
        rm -f "$pidfile"
        kill -TERM "$pid" 2>/dev/null || exit 0
        for _ in $(seq 1 60); do
            kill -0 "$pid" 2>/dev/null || exit 0
            sleep 0.05
        done
        kill -KILL "$pid" 2>/dev/null
        exit 0
        ;;
esac
echo "usage: $0 start|stop <folder>" >&2
exit 2
