#!/usr/bin/env bash
# Runs the real-audio tests against a private PulseAudio server with a null sink, so PortAudio's
# ALSA path plays into something that can be recorded back. Exit 77 (skipped) only when the server
# cannot run here at all.
set -u
program=${1:?usage: run-pulse-tests.sh <echoloop_audio_tests> [gtest args]}
shift

for tool in pulseaudio pactl parec paplay; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/echoloop-pulse.XXXXXX")
server_pid=
cleanup() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null
        wait "$server_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

sink=echotest
mkdir -p "$work/runtime" "$work/home" "$work/state"
chmod 700 "$work/runtime"
cat >"$work/default.pa" <<PA
load-module module-null-sink sink_name=$sink rate=44100 channels=2
load-module module-native-protocol-unix auth-anonymous=1 socket=$work/runtime/native
set-default-sink $sink
set-default-source $sink.monitor
PA
# ALSA's default device goes to the private server; the real ~/.asoundrc is not read.
cat >"$work/home/.asoundrc" <<'ALSA'
pcm.!default { type pulse }
ctl.!default { type pulse }
ALSA

export HOME=$work/home
export XDG_RUNTIME_DIR=$work/runtime
export PULSE_RUNTIME_PATH=$work/runtime
export PULSE_STATE_PATH=$work/state
export PULSE_SERVER=unix:$work/runtime/native
export ECHOLOOP_TEST_SINK=$sink
unset ECHOLOOP_AUDIO DISPLAY

pulseaudio --daemonize=no --system=no -n -F "$work/default.pa" --exit-idle-time=-1 --disallow-exit \
    --use-pid-file=no --log-target=file:"$work/pulse.log" &
server_pid=$!

ready=0
for _ in $(seq 1 50); do
    if pactl info >/dev/null 2>&1; then
        ready=1
        break
    fi
    if ! kill -0 "$server_pid" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
if [ "$ready" != 1 ]; then
    echo "skipped: the private PulseAudio server did not start:"
    cat "$work/pulse.log" 2>/dev/null
    exit 77
fi

# A null sink only renders while something plays into it; a stream of silence keeps it, and with
# it the monitor, running, so captures hold the quiet around the sound too. It asks for a short
# latency: a null sink renders as far ahead as its streams allow (two seconds by default), and
# its monitor would then hear sounds before they are due.
pacat --playback --raw --format=s16le --rate=44100 --channels=2 --device=$sink --latency-msec=10 /dev/zero &
keepalive_pid=$!
# Until the sink has settled to that latency, it runs ahead of the clock by what it rendered at
# start; wait for it, so a capture's timing is the sink's real timing.
for _ in $(seq 1 100); do
    ahead=$(pactl list sinks | sed -n 's/^\s*Latency: \([0-9]*\) usec.*/\1/p' | head -n 1)
    if [ -n "$ahead" ] && [ "$ahead" -lt 20000 ]; then
        break
    fi
    sleep 0.1
done

# Real-time audio through a shared server is at the mercy of a loaded machine (CI builds and runs
# other tests beside it): a failed run gets one more try, and both runs' output is kept.
"$program" "$@"
status=$?
if [ "$status" -ne 0 ]; then
    echo "audio test failed (status $status); running it once more"
    "$program" "$@"
    status=$?
fi
kill "$keepalive_pid" 2>/dev/null
wait "$keepalive_pid" 2>/dev/null
exit $status
