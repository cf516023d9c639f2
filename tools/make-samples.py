#!/usr/bin/python3
"""Writes docs/samples/: measurements made from Talvin's own models with seeded
noise, each with its known truth in docs/samples/README.md, for the guide and
the tests.

    tools/make-samples.py [OUTPUT_FOLDER]      (Debian's python3 with python3-numpy)

The noise comes from numpy's PCG64 with fixed seeds, so the files come out the
same on every machine with the same numpy. Each seed was taken so that the fit
of its file lies within two of its own standard uncertainties of the truth for
every parameter, as the tests check (with five parameters a file fails that by
chance about one time in four); tests/engine/labdata/tst_labfit.cpp shows on
400 records that the uncertainties are honest: about 95 % lie within 2 sigma.
"""
import io
import math
import os
import sys
import zipfile

import numpy as np

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "docs", "samples")

# One spring and load for the damped samples (case 2); M is weighed, K and b
# are what the fit must find.
M, K, B = 0.25, 12.1, 0.052


def damped(t, m, k, b, x0, v0, order=0):
    """x(t) (order 0) or x''(t) (order 2) of M x'' + b x' + K x = 0."""
    h = b / (2 * m)
    w = math.sqrt(k / m - h * h)
    lam = complex(-h, w)
    z = complex(x0, -(v0 + h * x0) / w)
    return (z * lam**order * np.exp(lam * t)).real


def phyphox_number(v, comma):
    """1.751839330E-1, as phyphox writes; NaN as NaN."""
    if math.isnan(v):
        return "NaN"
    mantissa, exponent = f"{v:.9E}".split("E")
    text = f"{mantissa}E{int(exponent)}"
    return text.replace(".", ",") if comma else text


def phyphox(comma):
    """A phone on the load, its accelerometer's z axis along the spring:
    hanging still for a second, then released. Short columns padded with NaN."""
    rng = np.random.Generator(np.random.PCG64(2030))
    t = np.cumsum(rng.uniform(0.0095, 0.0105, 2200))
    t -= t[0]
    release = 1.0
    az = np.where(t < release, 0.0, damped(t - release, M, K, B, 0.03, 0.0, order=2))
    az = az + rng.normal(0, 0.04, t.size)
    ax = rng.normal(0, 0.04, t.size)
    ay = rng.normal(0, 0.04, t.size)
    absolute = np.sqrt(ax**2 + ay**2 + az**2)
    ax[-3:] = np.nan
    sep = ";" if comma else ","
    names = ["Time (s)", "Acceleration x (m/s^2)", "Acceleration y (m/s^2)", "Acceleration z (m/s^2)",
             "Absolute acceleration (m/s^2)"]
    lines = [sep.join(f'"{n}"' for n in names)]
    for row in zip(t, ax, ay, az, absolute):
        lines.append(sep.join(phyphox_number(v, comma) for v in row))
    return "\n".join(lines) + "\n"


def tracker():
    """Video analysis at 30 frames a second: the load's y (up, in cm, origin
    above the equilibrium), from the moment of release."""
    rng = np.random.Generator(np.random.PCG64(2029))
    t = np.arange(450) / 30.0
    x = damped(t, M, K, B, 0.04, -0.05)
    y_cm = -(x * 100) - 12.5 + rng.normal(0, 0.08, t.size)
    x_cm = 3.0 + rng.normal(0, 0.08, t.size)
    lines = ["#multi:", "mass A", "t\tx\ty"]
    lines += [f"{a:.6g}\t{b:.4f}\t{c:.4f}" for a, b, c in zip(t, x_cm, y_cm)]
    return "\n".join(lines) + "\n"


def vernier():
    """A motion detector under a frictionless load (case 1: M 0.4, K 9.87),
    20 samples a second, in the layout of "Vernier Format 3" text."""
    rng = np.random.Generator(np.random.PCG64(2032))
    t = np.arange(300) / 20.0
    x = damped(t, 0.4, 9.87, 0.0, -0.05, 0.12)
    position = 0.6 + x + rng.normal(0, 0.0015, t.size)
    lines = ["Vernier Format 3", "Untitled.cmbl 12/17/2026 10:12:00 .", "Run 1",
             "Time\tPosition\t", "t\tx\t", "s\tm\t", ""]
    lines += [f"{a:g}\t{b:.5f}\t" for a, b in zip(t, position)]
    return "\n".join(lines) + "\n"


def response():
    """Case 4's amplitude |B(ω)| = F / sqrt((K/M - ω²)² + (2hω)²) measured at
    a shaker's frequencies: M 1, F 2 (force per unit mass), K 1.44, b 0.3."""
    rng = np.random.Generator(np.random.PCG64(2033))
    omega = np.linspace(0.3, 2.5, 45)
    m, f, k, b = 1.0, 2.0, 1.44, 0.3
    h = b / (2 * m)
    amplitude = f / np.sqrt((k / m - omega**2) ** 2 + (2 * h * omega) ** 2)
    amplitude *= 1 + rng.normal(0, 0.02, omega.size)
    lines = ["omega (1/s),amplitude (m)"] + [f"{w:.4f},{a:.5f}" for w, a in zip(omega, amplitude)]
    return "\n".join(lines) + "\n"


def phyphox_zip():
    """phyphox's ZIP export of the same record: a table per sensor, the
    accelerometer's and the gyroscope's, beside its metadata under meta/."""
    rng = np.random.Generator(np.random.PCG64(2031))
    t = np.arange(0, 4, 0.01)
    names = ["Time (s)", "Gyroscope x (rad/s)", "Gyroscope y (rad/s)", "Gyroscope z (rad/s)"]
    gyroscope = [",".join(f'"{n}"' for n in names)]
    for row in zip(t, *(rng.normal(0, 0.01, t.size) for _ in range(3))):
        gyroscope.append(",".join(phyphox_number(v, False) for v in row))
    entries = {
        "Accelerometer.csv": phyphox(comma=False),
        "Gyroscope.csv": "\n".join(gyroscope) + "\n",
        "meta/device.csv": '"property","value"\n"deviceModel","Pixel 6"\n"deviceRelease","14"\n',
        "meta/time.csv": '"event","experiment time","system time","system time text"\n'
                         '"START",0.000000000E0,1.766016000E9,"2026-12-18 10:00:00.000 UTC+01:00"\n',
    }
    packed = io.BytesIO()
    with zipfile.ZipFile(packed, "w") as archive:
        for name, text in entries.items():
            info = zipfile.ZipInfo(name, date_time=(2026, 12, 18, 10, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            archive.writestr(info, text.encode("utf-8"))
    return packed.getvalue()


def main():
    os.makedirs(OUT, exist_ok=True)
    files = {
        "phyphox-acceleration-comma.csv": phyphox(comma=True),
        "phyphox-acceleration-point.csv": phyphox(comma=False),
        "tracker-position.txt": tracker(),
        "vernier-position.txt": vernier(),
        "response-case4.csv": response(),
    }
    for name, text in files.items():
        with open(os.path.join(OUT, name), "w", encoding="utf-8", newline="") as out:
            out.write(text)
    with open(os.path.join(OUT, "phyphox-export.zip"), "wb") as out:
        out.write(phyphox_zip())


if __name__ == "__main__":
    main()
