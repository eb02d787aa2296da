#!/usr/bin/env bash
# Runs the real-audio tests against a private sound server with a null sink, so what the program
# plays can be recorded back: PulseAudio, or with ECHOLOOP_SOUND_SERVER=pipewire PipeWire with
# WirePlumber and pipewire-pulse. Exit 77 (skipped) only when the server is not installed here.
set -u
program=${1:?usage: run-pulse-tests.sh <echoloop_audio_tests> [gtest args]}
shift

kind=${ECHOLOOP_SOUND_SERVER:-pulseaudio}
work=$(mktemp -d "${TMPDIR:-/tmp}/echoloop-$kind.XXXXXX")
source "$(dirname "$0")/sound-server.sh"
cleanup() {
    stop_sound_server
    rm -rf "$work"
}
trap cleanup EXIT

sink=echotest
mkdir -p "$work/home"
# ALSA's default device goes to the private server; the real ~/.asoundrc is not read.
cat >"$work/home/.asoundrc" <<'ALSA'
pcm.!default { type pulse }
ctl.!default { type pulse }
ALSA
export HOME=$work/home
export ECHOLOOP_TEST_SINK=$sink
unset ECHOLOOP_AUDIO DISPLAY

start_sound_server "$kind" "$work" "$sink"
status=$?
if [ "$status" = 77 ]; then
    exit 77
fi
if [ "$status" != 0 ]; then
    # The tools are here, so a server that does not come up is a fault to see, not a skip.
    echo "the private $kind server did not start:"
    cat "$server_log" 2>/dev/null
    exit 1
fi

# A null sink only renders while something plays into it; a stream of silence keeps it, and with
# it the monitor, running, so captures hold the quiet around the sound too. On PulseAudio it asks
# for a short latency: a null sink there renders as far ahead as its streams allow (two seconds by
# default), and its monitor would then hear sounds before they are due. PipeWire's null sink runs
# in step with the graph's clock, and there a stream's latency sets the period of the whole graph:
# 10 ms would make it about 5 ms, far below a desktop's usual, and ALSA clients then drop out.
keepalive_ms=10
[ "$kind" = pipewire ] && keepalive_ms=40
pacat --playback --raw --format=s16le --rate=44100 --channels=2 --device=$sink --latency-msec=$keepalive_ms /dev/zero &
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
