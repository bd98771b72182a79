#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# Runs a command beside a sound server of its own: a PulseAudio daemon with
# one null sink, "corvane", whose monitor is recorded, and a source made of
# that monitor as the default input (programs do not list monitors as
# inputs), so a test hears what morse plays and morse hears what the test
# plays. No sound
# card is needed. Exit code 77 means skipped (no pulseaudio here).
set -u
command -v pulseaudio >/dev/null || { echo "skipped: pulseaudio is missing"; exit 77; }
work="$(mktemp -d)"
pa_pid=
cleanup() {
  [ -n "$pa_pid" ] && kill "$pa_pid" 2>/dev/null && wait "$pa_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/run"
export HOME="$work" XDG_RUNTIME_DIR="$work/run" PULSE_RUNTIME_PATH="$work/run"
# As root too, where the daemon only warns; no D-Bus, no other clients.
pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --disable-shm=yes \
  --load="module-null-sink sink_name=corvane rate=48000 channels=1" \
  --load="module-native-protocol-unix socket=$work/native auth-anonymous=1" \
  >"$work/pulseaudio.log" 2>&1 &
pa_pid=$!
export PULSE_SERVER="unix:$work/native"
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl info >/dev/null 2>&1 || { cat "$work/pulseaudio.log"; echo "the sound server did not start"; exit 1; }
pactl load-module module-remap-source master=corvane.monitor source_name=corvane_input >/dev/null &&
  pactl set-default-sink corvane && pactl set-default-source corvane_input || exit 1
export CORVANE_TEST_WORK="$work"
"$@"
