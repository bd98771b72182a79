#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Corvane developers
"""Decodes a WAV file with fldigi, headless, as a careful user would set it up.

fldigi reads sound only from a sound device, so each run gets a private X
server and a private PulseAudio server with two null sinks: the file is
played into "feed", whose monitor is fldigi's input, and fldigi's own output
goes to "spare". Its configuration is written before the first start (without
one, the first-run wizard keeps the XML-RPC server from starting): CW, the
receive filter at 0.75 x WPM Hz, speed tracking on from the true speed. Over
XML-RPC the carrier is set to the tone, 15 s of noise at the file's level are
played first so that its levels settle, then the file; the received text is
read until it stops growing.

Usage: fldigi_decode.py WAV TONE_HZ WPM NOISE_RMS SLOT > text
SLOT (0, 1, ...) keeps parallel runs apart (display, ports).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import xmlrpc.client


def wait_for(test, seconds, what):
    end = time.time() + seconds
    while time.time() < end:
        try:
            if test():
                return
        except Exception:
            pass
        time.sleep(0.2)
    raise RuntimeError("timed out waiting for " + what)


def main():
    wav, tone, wpm, noise_rms, slot = sys.argv[1], float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4]), int(sys.argv[5])
    work = tempfile.mkdtemp(prefix="fldigi-")
    procs = []
    env = dict(os.environ)
    try:
        display = ":%d" % (80 + slot)
        procs.append(subprocess.Popen(["Xvfb", display, "-nolisten", "tcp", "-noreset"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        run = os.path.join(work, "run")
        os.makedirs(run)
        env.update(HOME=work, XDG_RUNTIME_DIR=run, PULSE_RUNTIME_PATH=run, DISPLAY=display)
        socket = os.path.join(work, "native")
        procs.append(subprocess.Popen(
            ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "-n", "--use-pid-file=no", "--disable-shm=yes",
             "--load=module-null-sink sink_name=feed rate=48000 channels=1",
             "--load=module-null-sink sink_name=spare rate=48000 channels=1",
             "--load=module-native-protocol-unix socket=%s auth-anonymous=1" % socket],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        env["PULSE_SERVER"] = "unix:" + socket
        wait_for(lambda: subprocess.run(["pactl", "info"], env=env, capture_output=True).returncode == 0, 20,
                 "the sound server")
        subprocess.run(["pactl", "set-default-sink", "spare"], env=env, check=True)
        subprocess.run(["pactl", "set-default-source", "feed.monitor"], env=env, check=True)

        config = os.path.join(work, "config")
        os.makedirs(config)
        port = 7362 + 10 * slot
        settings = {
            "AUDIOIO": 2, "PULSESERVER": env["PULSE_SERVER"], "INSAMPLERATE": 48000, "OUTSAMPLERATE": 48000,
            "MYCALL": "N0CALL", "CWSPEED": int(round(wpm)), "CWDEFSPEED": int(round(wpm)),
            "CWBANDWIDTH": int(round(0.75 * wpm)), "CWTRACK": 1, "CWLOWERLIMIT": 5, "CWUPPERLIMIT": 60,
            "SQLONOFF": 0, "STARTATSWEETSPOT": 0, "RSIDWIDESEARCH": 0, "RECEIVERSID": 0,
            "CONFIRMEXIT": 0, "SAVECONFIG": 0,
        }
        with open(os.path.join(config, "fldigi_def.xml"), "w") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n<FLDIGI_DEFS>\n<FLDIGI_VERSION>4.1.23</FLDIGI_VERSION>\n')
            for k, v in settings.items():
                f.write("<%s>%s</%s>\n" % (k, v, k))
            f.write("</FLDIGI_DEFS>\n")
        procs.append(subprocess.Popen(
            ["fldigi", "--config-dir", config, "--home-dir", work, "--xmlrpc-server-port", str(port),
             "--arq-server-port", str(port + 1), "--kiss-server-port-io", str(port + 2),
             "--kiss-server-port-o", str(port + 3), "--rx-ipc-key", str(9876 + slot), "--tx-ipc-key", str(6789 + slot)],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        server = xmlrpc.client.ServerProxy("http://127.0.0.1:%d/RPC2" % port)
        wait_for(lambda: server.fldigi.version() is not None, 240, "fldigi's XML-RPC server")
        server.modem.set_by_name("CW")
        server.main.rx()

        def tune():
            # The modem takes a moment to start: until then the carrier is not
            # taken, and fldigi would listen at its default 1000 Hz.
            for _ in range(40):
                server.modem.set_carrier(int(round(tone)))
                time.sleep(0.5)
                if server.modem.get_name() == "CW" and abs(server.modem.get_carrier() - tone) <= 1:
                    return
            raise RuntimeError("fldigi did not take the carrier")
        tune()

        noise = os.path.join(work, "noise.wav")
        # sox's white noise is uniform in -1..1: an RMS of 1/sqrt(3).
        subprocess.run(["sox", "-n", "-r", "48000", "-c", "1", "-b", "16", noise, "synth", "15", "whitenoise",
                        "vol", "%.6f" % min(1.0, noise_rms * 3 ** 0.5)], check=True)
        subprocess.run(["paplay", "-d", "feed", noise], env=env, check=True)
        tune()
        server.text.clear_rx()
        start = server.text.get_rx_length()
        player = subprocess.Popen(["paplay", "-d", "feed", wav], env=env)
        while player.poll() is None:
            time.sleep(5)
            if os.environ.get("FLDIGI_DEBUG"):
                sys.stderr.write("rx %d carrier %s wpm %s\n" % (server.text.get_rx_length(), server.modem.get_carrier(),
                                 server.modem.get_name()))
        if player.returncode != 0:
            raise RuntimeError("paplay failed")
        length, still = server.text.get_rx_length(), 0
        while still < 6:
            time.sleep(0.5)
            now = server.text.get_rx_length()
            still = still + 1 if now == length else 0
            length = now
        def read(begin, count):
            got = server.text.get_rx(begin, count)
            return got.data.decode("utf-8", "replace") if isinstance(got, xmlrpc.client.Binary) else got
        text = read(start, length - start)
        if os.environ.get("FLDIGI_DEBUG"):
            sys.stderr.write("start %d length %d got %r whole %r\n" % (start, length, text[:80], read(0, length)[:80]))
        sys.stdout.write(text.replace("\n", " ").strip() + "\n")
    finally:
        for p in reversed(procs):
            p.terminate()
        for p in reversed(procs):
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
