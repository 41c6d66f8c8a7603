#!/usr/bin/env python3
"""Writes what talvorin-cli prints for a fixed set of random charts into OUT, to compare two builds
byte for byte after a change that must not alter behaviour:

    tools/cli_snapshot.py OLD/program/talvorin-cli /tmp/before
    tools/cli_snapshot.py NEW/program/talvorin-cli /tmp/after
    diff -r /tmp/before /tmp/after

cast and aspects for 200 charts (output, messages and exit status), the four reports for the first
50, the wheel as a PNG for the first 20 (both styles). The charts are the same on every run."""
import random, subprocess, sys, pathlib
cli, out = sys.argv[1], pathlib.Path(sys.argv[2])
out.mkdir(parents=True, exist_ok=True)
rng = random.Random(20261213)
def chart():
    y = rng.randint(1900, 2060); m = rng.randint(1, 12); d = rng.randint(1, 28)
    a = ["--date", f"{y}-{m:02d}-{d:02d}", "--time", f"{rng.randint(0,23)}:{rng.randint(0,59):02d}",
         "--zone", str(rng.choice([-12, -5.5, -3, 0, 1, 5, 8, 10, 12])),
         "--lon", f"{rng.randint(0,179)}{rng.choice('we')}{rng.randint(0,59):02d}",
         "--lat", f"{rng.randint(0,68)}{rng.choice('ns')}{rng.randint(0,59):02d}",
         "--house", rng.choice("PRKCOEMIp" if rng.random() < 0.1 else "PRKCOEMI"),
         "--option", f"123={rng.choice([0,1,2])}",
         "--option", f"29={rng.choice([0,1])}",
         "--option", f"31={rng.choice([0,1,2])}",
         "--event", rng.choice(["Event", "Test chart", ""])]
    if rng.random() < 0.85:  # a zone that fits the longitude
        lon = a[a.index("--lon") + 1]
        deg = int(lon[:-3]) * (1 if lon[-3] == "w" else -1)
        a[a.index("--zone") + 1] = str(round(deg / 15))
    r = rng.random()
    if r < 0.15: a.append("--helio")
    elif r < 0.3: a.append("--declination")
    return a
for i in range(200):
    a = chart()
    for cmd in ("cast", "aspects"):
        p = subprocess.run([cli, cmd] + a, capture_output=True)
        (out / f"{i:03d}.{cmd}.txt").write_bytes(b" ".join(x.encode() for x in a) + b"\n--stdout\n" +
            p.stdout + b"\n--stderr\n" + p.stderr + f"\n--status {p.returncode}\n".encode())
    if i < 50:
        for rep in ("basics", "almutens", "other", "cosmodynes"):
            p = subprocess.run([cli, "report", rep] + a, capture_output=True)
            (out / f"{i:03d}.report-{rep}.txt").write_bytes(p.stdout + b"\n--stderr\n" + p.stderr + f"\n--status {p.returncode}\n".encode())
    if i < 20:
        extra = ["--european"] if i % 2 else []
        png = out / f"{i:03d}.wheel.png"
        p = subprocess.run([cli, "wheel", "--out", str(png), "--size", "800x600"] + extra + a, capture_output=True)
        (out / f"{i:03d}.wheel.txt").write_bytes(p.stdout + p.stderr + f"\n--status {p.returncode}\n".encode())
