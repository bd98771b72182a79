#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
#
# Makes sure a CUPS scheduler runs and that a PDF queue is the default
# printer, for the printing tests. Usage: cups_start.sh STATE_DIR PDF_DIR
#
# Works as root without systemd. A scheduler that already answers is reused
# (and left running by cups_stop.sh); one started here runs in the
# background and its pid is kept in STATE_DIR for cups_stop.sh. The queue
# writes its PDFs into PDF_DIR through a configuration file of its own, so
# the system-wide cups-pdf settings stay as they are.
set -euo pipefail

state_dir=${1:?state directory}
pdf_dir=${2:?PDF directory}
queue=corvane-test
mkdir -p "$state_dir" "$pdf_dir"
state_dir=$(realpath "$state_dir")
pdf_dir=$(realpath "$pdf_dir")
rm -f "$state_dir"/previous-default

SUDO=
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi

scheduler_running() { lpstat -r 2>/dev/null | grep -q "scheduler is running"; }

started=$(date +%s%N)
if ! scheduler_running; then
  # setsid execs cupsd in place, so $! is cupsd's own pid; its output goes to
  # a file so that ctest does not wait for the pipes of a process that stays.
  $SUDO setsid /usr/sbin/cupsd -f </dev/null >"$state_dir/cupsd.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 200); do
    if ! kill -0 "$pid" 2>/dev/null; then
      # Another scheduler holding port 631 makes ours exit without a word.
      echo "cupsd ($pid) ended at start-up; log:" >&2
      cat "$state_dir/cupsd.log" >&2
      exit 1
    fi
    scheduler_running && break
    sleep 0.05
  done
  if ! scheduler_running; then
    echo "cupsd ($pid) did not answer within 10 s" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
  fi
  echo "$pid" >"$state_dir/cupsd.pid"
  echo "cupsd started as $pid in $(( ($(date +%s%N) - started) / 1000000 )) ms"
else
  # Ours from a run whose clean-up never came: cups_stop.sh still stops it.
  pid=$(cat "$state_dir/cupsd.pid" 2>/dev/null || true)
  if [ -z "$pid" ] || [ "$(cat "/proc/$pid/comm" 2>/dev/null)" != cupsd ]; then
    rm -f "$state_dir/cupsd.pid"
  fi
  echo "reusing the running CUPS scheduler"
fi

# Remembered so that cups_stop.sh can give the machine its default back.
previous=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
if [ -n "$previous" ] && [ "$previous" != "$queue" ]; then
  echo "$previous" >"$state_dir/previous-default"
fi

# cups-pdf reads cups-pdf-NAME.conf for the device URI cups-pdf:/NAME.
$SUDO tee "/etc/cups/cups-pdf-$queue.conf" >/dev/null <<CONF
Out $pdf_dir
UserUMask 0022
CONF

# The cairo renderer keeps the text extractable (the others draw Type 3
# glyphs without a usable ToUnicode map). The PDFs are named after the job
# title with the job number behind it.
$SUDO lpadmin -p "$queue" -E -v "cups-pdf:/$queue" \
  -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
  -o pdftops-renderer-default=pdftocairo -o Label=2 -o TitlePref=1
$SUDO lpadmin -d "$queue"
$SUDO cancel -a "$queue" 2>/dev/null || true
lpstat -d
