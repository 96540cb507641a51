#!/usr/bin/env python3
"""peer_summary: the table of run_peer.sh from its result lines.

Reads lines of the form

    model=M run=R prog=korvat|paraview WHAT key=value ...

(the driver's lines, tagged by run_peer.sh) from the files named, or from
standard input, and prints a Markdown table: per model and figure the
median over the runs of KORVAT's and of ParaView's figure and the median of
the per-run ratios KORVAT / ParaView (run R of one against run R of the
other); then the reloads, each against the start-up of the same process.
"""

import collections
import fileinput
import statistics


def parse(lines):
    rows = []
    for line in lines:
        words = line.split()
        if len(words) < 4 or not words[0].startswith("model="):
            continue
        tags = dict(w.split("=", 1) for w in words[:3])
        fields = dict(w.split("=", 1) for w in words[4:] if "=" in w)
        rows.append((tags["model"], int(tags["run"]), tags["prog"], words[3], fields))
    return rows


def med(v):
    return statistics.median(v) if v else None


def show(x, unit=""):
    if x is None:
        return "—"
    if unit == "s":
        return ("%.4f s" % x) if x < 1 else ("%.2f s" % x)
    if unit == "kB":
        return "%.2f GB" % (x / 1e6) if x >= 1e6 else "%.0f MB" % (x / 1e3)
    return "%.2f" % x


def main():
    rows = parse(fileinput.input())
    # (model, figure) -> prog -> run -> value
    fig = collections.defaultdict(lambda: collections.defaultdict(dict))
    order = []
    reloads = collections.defaultdict(dict)   # (model, label) -> run -> fields
    starts = {}   # (model, run, prog) -> fields
    for model, run, prog, what, f in rows:
        if what == "start":
            starts[(model, run, prog)] = f
            keys = [(model, "first picture, whole process", "startup_s", "s"),
                    (model, "peak memory at the first picture", "hwm_kb", "kB")]
        elif what == "turn":
            keys = [(model, "turning frame, " + f["label"].replace("-", "², ", 1), "median_s", "s")]
        elif what == "reload":
            reloads[(model, f["label"])][run] = f
            continue
        else:
            continue
        for m, name, key, unit in keys:
            if key in f:
                if (m, name, unit) not in order:
                    order.append((m, name, unit))
                fig[(m, name)][prog][run] = float(f[key])

    print("| model | figure | KORVAT | ParaView | ratio (median of runs) | runs |")
    print("|---|---|---|---|---|---|")
    for m, name, unit in order:
        k = fig[(m, name)]["korvat"]
        p = fig[(m, name)]["paraview"]
        ratios = [k[r] / p[r] for r in k if r in p and p[r] > 0]
        print("| %s | %s | %s | %s | %s | %s |" % (m, name, show(med(list(k.values())), unit),
                                                   show(med(list(p.values())), unit), show(med(ratios)),
                                                   " ".join("%.2f" % x for x in ratios) or "—"))
    if not reloads:
        return
    print()
    print("| model | reload (key g) after | time | time / start-up | peak / start-up's peak "
          "| resident after / fresh start's | runs (time / start-up) |")
    print("|---|---|---|---|---|---|---|")
    for (m, label), runs in reloads.items():
        t, tr, pk, rs = [], [], [], []
        for run, f in runs.items():
            s = starts.get((m, run, "korvat"))
            t.append(float(f["reload_s"]))
            if s:
                tr.append(float(f["reload_s"]) / float(s["startup_s"]))
                pk.append(float(f["hwm_kb"]) / float(s["hwm_kb"]))
                rs.append(float(f["rss_kb"]) / float(s["rss_kb"]))
        print("| %s | %s | %s | %s | %s | %s | %s |" % (m, label, show(med(t), "s"), show(med(tr)), show(med(pk)),
                                                         show(med(rs)), " ".join("%.2f" % x for x in tr)))


if __name__ == "__main__":
    main()
