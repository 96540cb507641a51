"""paraview_peer: ParaView's figures for a model that a viewer is timed on.

Run by hand with pvpython (ParaView from Debian's packages), under a
display started with -noreset; frame_driver.py paraview does both:

    frame_driver.py paraview --script paraview_peer.py -- MODEL.vtu \\
        [--sizes 320,1000] [--modes unlit,lit] [--frames 25] [--shot PREFIX]

Loads the binary VTU file, shows it as "Surface With Edges" coloured by its
scalar (point or cell data, as the file has it) in a render view of the
first size, renders the first picture and waits for GL to finish it. Then,
for each size and mode, turns the camera one azimuth step of 2 degrees a
frame (back and forth, as the viewer's drag does) and times each Render to
its finished frame. Lit is ParaView's default light kit; unlit has no light
at all, so that the faces show their colour map as it is.

Prints on standard output:
    first t_ns=T read_s=R hwm_kb=H rss_kb=S      (T: CLOCK_MONOTONIC at the
                                                  first finished picture)
    turn label=SIZE-MODE n=N median_s=... min_s=... max_s=...
"""

import argparse
import statistics
import time

t_import = time.monotonic_ns()
from paraview.simple import (ColorBy, GetActiveViewOrCreate, Render, SaveScreenshot, Show,  # noqa: E402
                             XMLUnstructuredGridReader)


def memory():
    out = {}
    with open("/proc/self/status") as f:
        for line in f:
            k, _, v = line.partition(":")
            if k in ("VmHWM", "VmRSS"):
                out[k] = int(v.split()[0])
    return out


def main():
    p = argparse.ArgumentParser()
    p.add_argument("vtu")
    p.add_argument("--sizes", default="320,1000")
    p.add_argument("--modes", default="unlit,lit")
    p.add_argument("--frames", type=int, default=25)
    p.add_argument("--shot", help="save a picture PREFIX-SIZE-MODE.png after each turn")
    a = p.parse_args()
    sizes = [int(s) for s in a.sizes.split(",") if s]
    modes = [m for m in a.modes.split(",") if m]

    reader = XMLUnstructuredGridReader(FileName=[a.vtu])
    view = GetActiveViewOrCreate("RenderView")
    view.ViewSize = [sizes[0], sizes[0]]
    view.OrientationAxesVisibility = 0
    shown = Show(reader, view)
    shown.SetRepresentationType("Surface With Edges")
    if reader.PointData.keys():
        ColorBy(shown, ("POINTS", reader.PointData.keys()[0]))
    else:
        ColorBy(shown, ("CELLS", reader.CellData.keys()[0]))
    shown.RescaleTransferFunctionToDataRange(True, False)
    view.ResetCamera()
    window = view.GetRenderWindow()
    Render(view)
    window.WaitForCompletion()
    t_first = time.monotonic_ns()
    mem = memory()
    print("first t_ns=%d read_s=%.4f hwm_kb=%d rss_kb=%d" % (t_first, (t_first - t_import) / 1e9, mem["VmHWM"],
                                                            mem["VmRSS"]), flush=True)

    camera = view.GetActiveCamera()
    for size in sizes:
        view.ViewSize = [size, size]
        for mode in modes:
            view.UseLight = 1 if mode == "lit" else 0
            Render(view)
            window.WaitForCompletion()
            times = []
            for i in range(a.frames):
                k = i % 40
                step = 2.0 if k < 20 else -2.0
                t0 = time.monotonic_ns()
                camera.Azimuth(step)
                Render(view)
                window.WaitForCompletion()
                times.append((time.monotonic_ns() - t0) / 1e9)
            print("turn label=%d-%s n=%d median_s=%.4f min_s=%.4f max_s=%.4f" %
                  (size, mode, a.frames, statistics.median(times), min(times), max(times)), flush=True)
            if a.shot:
                SaveScreenshot("%s-%d-%s.png" % (a.shot, size, mode), view, ImageResolution=[size, size])


main()
