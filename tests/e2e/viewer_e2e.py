#!/usr/bin/env python3
"""End-to-end runs of a real viewer program under an X display.

The program's standard input is a pipe this script keeps open; the name is
typed into it, keys are sent to the mesh window with xdotool, and the
screenshot ("Screen.tga", read back with ImageMagick), the view file and the
exit status are checked. Needs DISPLAY (scripts/with-xvfb provides one).
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

FAMILIES = {
    # suffix, view file, nodes per element, second prompt line
    "brick": (".obr", "brview.dat", 8, "brick structural data? "),
    "tetra": (".ote", "teview.dat", 4, "tetrahedral structural data? "),
    "wedge": (".owe", "weview.dat", 6, "wedge structural data? "),
    "truss": (".ots", "tsview.dat", 2, "truss structural data? "),
    "thermal": (".obr", "br2view.dat", 8, "brick 2 structural data? "),
    "shell": (".osh", "shview.dat", 4, "shell structural data? "),
    "plate": (".opl", "plview.dat", 4, "plate structural data? "),
    "quad": (".oqd", "qdview.dat", 4, "quad structural data? "),
    "beam": (".obm", "bmview.dat", 2, "beam structural data? "),
}

# Per family: the lines of its view file, the keys sent before the main
# check's screenshot, and the fewest pixels in the colour bands it must show
# (bars are lines, so fewer than faces).
MAIN_CHECK = {
    "brick": (36, [], 500),
    "tetra": (36, [], 500),
    "wedge": (36, [], 500),
    "truss": (20, ["exclam"], 1000),
    "thermal": (39, [], 500),
    "shell": (34, ["bracketright"], 500),
    "plate": (32, ["exclam"], 500),   # moment xx
    "quad": (27, ["exclam"], 500),   # stress xx
    "beam": (33, ["w", "at"], 1000),   # the distributed loads, moment yy
}

# The label of the view file's first row, when not "displacement Ux".
FIRST_ROW = {"plate": "displacement Uz"}

# Families whose main check also draws the picture lit (key r) and reads it back.
LIT_CHECK = {"plate"}

# Keys the main check sends after its screenshot, each followed by a
# screenshot that must show the model in the colour bands and differ from
# the one before.
COLOUR_KEYS = {"thermal": ["bracketleft", "bracketright"]}

# Colours the main check's screenshot must show besides the bands, after
# its keys (the beam's distributed-load strips, key w).
SYMBOL_COLOURS = {"beam": [(191, 191, 191)]}

# The eight colour bands, blue to red.
BANDS = [(0, 0, 255), (102, 204, 255), (0, 255, 217), (0, 255, 0), (255, 255, 0), (255, 178, 0), (255, 138, 0),
         (255, 0, 0)]


def block_elements(family, nx, ny, nz):
    """Elements of an nx x ny x nz block of cells, as node lists."""
    def nid(i, j, k):
        return (k * (ny + 1) + j) * (nx + 1) + i

    elements = []
    for k in range(nz):
        for j in range(ny):
            for i in range(nx):
                c = [nid(i, j, k), nid(i + 1, j, k), nid(i + 1, j + 1, k), nid(i, j + 1, k),
                     nid(i, j, k + 1), nid(i + 1, j, k + 1), nid(i + 1, j + 1, k + 1), nid(i, j + 1, k + 1)]
                if family == "brick":
                    elements.append(c)
                elif family == "wedge":
                    elements.append([c[0], c[1], c[3], c[4], c[5], c[7]])
                    elements.append([c[1], c[2], c[3], c[5], c[6], c[7]])
                else:
                    # Five tetrahedra fill a cube, each with c0 c1 c2 counter-clockwise seen from c3.
                    for t in ((0, 1, 3, 4), (1, 2, 3, 6), (1, 6, 4, 5), (3, 4, 6, 7), (1, 3, 4, 6)):
                        elements.append([c[t[0]], c[t[1]], c[t[2]], c[t[3]]])
    return elements


def cantilever_nodes(size, scale):
    """The nodes of the block's grid and their displacements: bending down."""
    nx, ny, nz = size
    nodes = [(i * scale, j * scale, k * scale) for k in range(nz + 1) for j in range(ny + 1) for i in range(nx + 1)]
    disp = [(0.0, 0.0, -0.05 * scale * (x / scale) ** 2) for (x, y, z) in nodes]
    return nodes, disp


def cantilever_sections(nodes, disp, deformed, tip_x):
    """The coordinates, the prescribed lists (x = 0 fixed; every node in the
    post file) and the loads (down, at x = tip_x) of a cantilever."""
    out = ["node no., coordinates\n"]
    for n, (x, y, z) in enumerate(nodes):
        d = disp[n] if deformed else (0.0, 0.0, 0.0)
        out.append("%d %.6f %.6f %.6f\n" % (n, x + d[0], y + d[1], z + d[2]))
    fixed = [n for n, (x, y, z) in enumerate(nodes) if x == 0.0]
    for axis in range(3):
        out.append("prescribed displacement %s: node  disp value\n" % "xyz"[axis])
        listed = range(len(nodes)) if deformed else fixed
        for n in listed:
            out.append("%d %.6e\n" % (n, disp[n][axis] if deformed else 0.0))
        out.append("-10\n")
    out.append("node with point load and load vector in x,y,z\n")
    tip = [n for n, (x, y, z) in enumerate(nodes) if x == tip_x]
    for n in tip:
        out.append("%d 0.0 0.0 -100.0\n" % n)
    out.append("-10\n")
    return out


def grid_bars(nx, ny, nz):
    """Bars of an nx x ny x nz grid of cells: every cell edge once, and one
    diagonal of every face across y."""
    def nid(i, j, k):
        return (k * (ny + 1) + j) * (nx + 1) + i

    bars = []
    for k in range(nz + 1):
        for j in range(ny + 1):
            for i in range(nx + 1):
                if i < nx:
                    bars.append([nid(i, j, k), nid(i + 1, j, k)])
                if j < ny:
                    bars.append([nid(i, j, k), nid(i, j + 1, k)])
                if k < nz:
                    bars.append([nid(i, j, k), nid(i, j, k + 1)])
                if i < nx and k < nz:
                    bars.append([nid(i, j, k), nid(i + 1, j, k + 1)])
    return bars


def model_elements(family, size):
    if family in ("truss", "beam"):
        return grid_bars(*size)
    if family in ("shell", "plate", "quad"):
        return [None] * (size[0] * size[1])
    return block_elements("brick" if family == "thermal" else family, *size)


def write_truss(directory, name, size, post, scale=1.0):
    """A cantilever space truss on the block's grid: fixed at x = 0, loaded at
    the free end, bending down; one axial stress and strain a bar."""
    nx, ny, nz = size
    bars = grid_bars(nx, ny, nz)
    nodes, disp = cantilever_nodes(size, scale)

    def body(deformed):
        out = ["truss block\n", "%d %d 1 0\n" % (len(bars), len(nodes)),
               "matl no., E modulus, density, area\n", "0 200000.0 7.8e-9 100.0\n",
               "el no., connectivity, matl no.\n"]
        for e, (a, b) in enumerate(bars):
            out.append("%d %d %d 0\n" % (e, a, b))
        out += cantilever_sections(nodes, disp, deformed, nx * scale)
        out.append("element no. and stress\n")
        stresses = []
        for a, b in bars:
            xm = (nodes[a][0] + nodes[b][0]) / 2
            zm = (nodes[a][2] + nodes[b][2]) / 2
            stresses.append((nx * scale - xm) * (zm - nz * scale / 2.0) * 10.0)
        if deformed:
            for e, st in enumerate(stresses):
                out.append("%d %.6e\n" % (e, st))
        out.append("-10\n")
        if deformed:
            out.append("element no. and strain\n")
            for e, st in enumerate(stresses):
                out.append("%d %.6e\n" % (e, st / 200000.0))
            out.append("-10\n")
        return "".join(out)

    with open(os.path.join(directory, name), "w") as f:
        f.write(body(False))
    if post:
        with open(os.path.join(directory, name + ".ots"), "w") as f:
            f.write(body(True))


def result_tail(strain_xx):
    """The post file's sections after its node stresses: no principal
    stresses, strain xx per node, no principal strains."""
    out = ["node no. with principal stress I,II,III\n-10\n",
           "node no. with strain and strain vector xx,yy,zz,xy,zx,yz\n"]
    for n, e in enumerate(strain_xx):
        out.append("%d %.6e 0 0 0 0 0\n" % (n, e))
    out.append("-10\n")
    out.append("node no. with principal strain I,II,III\n-10\n")
    return "".join(out)


def write_files(directory, name, suffix, body, post):
    """The data file body(False) and, with post, the post file body(True)."""
    with open(os.path.join(directory, name), "w") as f:
        f.write(body(False))
    if post:
        with open(os.path.join(directory, name + suffix), "w") as f:
            f.write(body(True))


def write_thermal_model(directory, name, size, post, scale=1.0):
    """A thermal block: held at 100 degrees at x = 0 and fixed there, a film
    (bulk temperature 20) on its face at the other end, where it cools to 40;
    it grows along x and bends in z."""
    nx, ny, nz = size
    elements = block_elements("brick", nx, ny, nz)
    length, height = nx * scale, nz * scale
    nodes = cantilever_nodes(size, scale)[0]

    def nid(i, j, k):
        return (k * (ny + 1) + j) * (nx + 1) + i

    films = [(nid(nx, j, k), nid(nx, j + 1, k), nid(nx, j + 1, k + 1), nid(nx, j, k + 1))
             for k in range(nz) for j in range(ny)]
    temp = [100.0 - 60.0 * x / length for (x, y, z) in nodes]
    heat = [10.0 if x == 0.0 else -10.0 if x == length else 0.0 for (x, y, z) in nodes]
    disp = [(0.002 * x, 0.0, 0.001 * x * (z - height / 2.0) / scale) for (x, y, z) in nodes]
    hot = [n for n, (x, y, z) in enumerate(nodes) if x == 0.0]
    cold = [n for n, (x, y, z) in enumerate(nodes) if x == length]

    def body(deformed):
        out = ["thermal block\n", "%d %d 1 %d 1 1\n" % (len(elements), len(nodes), len(films)),
               "matl no., thermal cond x,y,z, thermal expan x,y,z, film coeff, E x,y,z, Poisson xy,xz,yz\n",
               "0 45.0 45.0 45.0 1.2e-05 1.2e-05 1.2e-05 25.0 200000.0 200000.0 200000.0 0.3 0.3 0.3\n",
               "el no., connectivity, matl no.\n"]
        for e, c in enumerate(elements):
            out.append("%d %s 0\n" % (e, " ".join(str(n) for n in c)))
        out.append("convection surface no., connectivity, matl no.\n")
        for s, c in enumerate(films):
            out.append("%d %s 0\n" % (s, " ".join(str(n) for n in c)))
        out.append("node no., coordinates\n")
        for n, (x, y, z) in enumerate(nodes):
            d = disp[n] if deformed else (0.0, 0.0, 0.0)
            out.append("%d %.6f %.6f %.6f\n" % (n, x + d[0], y + d[1], z + d[2]))
        for axis in range(3):
            out.append("prescribed displacement %s: node  disp value\n" % "xyz"[axis])
            for n in (range(len(nodes)) if deformed else hot):
                out.append("%d %.6e\n" % (n, disp[n][axis] if deformed else 0.0))
            out.append("-10\n")
        out.append("prescribed temperature: node  temperature\n")
        for n in (range(len(nodes)) if deformed else hot):
            out.append("%d %.6e\n" % (n, temp[n]))
        out.append("-10\n")
        out.append("bulk temperature: node  temperature\n")
        for n in cold:
            out.append("%d 20.0\n" % n)
        out.append("-10\n")
        out.append("node with point load and load vector in x,y,z\n%d 0.0 0.0 -10.0\n-10\n" % cold[-1])
        out.append("node with heat Q\n")
        if deformed:
            for n in range(len(nodes)):
                out.append("%d %.6e\n" % (n, heat[n]))
        out.append("-10\n")
        out.append("node with heat generation\n-10\n")
        out.append("element with heat generation\n-10\n")
        out.append("node no. with stress and stress vector xx,yy,zz,xy,zx,yz\n")
        if deformed:
            for n in range(len(nodes)):
                s = (temp[n] - 70.0) * 2.0
                out.append("%d %.6e %.6e 0 0 0 0\n" % (n, s, s))
        out.append("-10\n")
        if deformed:
            out.append(result_tail([1e-4 * (z - height / 2.0) / scale for (x, y, z) in nodes]))
        return "".join(out)

    write_files(directory, name, ".obr", body, post)


def write_shell_model(directory, name, size, post, scale=1.0):
    """A cantilever strip of nx by ny shell elements of thickness 0.1 (the
    viewer builds the top surface), fixed at x = 0 and loaded at its free
    end, bending down and turning about y. Returns the element count."""
    nx, ny = size[0], size[1]
    nodes = [(i * scale, j * scale, 0.0) for j in range(ny + 1) for i in range(nx + 1)]
    numnp = len(nodes)

    def nid(i, j):
        return j * (nx + 1) + i

    elements = [(nid(i, j), nid(i + 1, j), nid(i + 1, j + 1), nid(i, j + 1)) for j in range(ny) for i in range(nx)]
    # Ux, Uy, Uz, phi x, phi y of each node.
    disp = [(0.0, 0.0, -0.02 * scale * (x / scale) ** 2, 0.0, 0.04 * (x / scale)) for (x, y, z) in nodes]
    # Bending stress: tension on the top surface, compression on the bottom.
    bending = [100.0 * (nx - x / scale) for (x, y, z) in nodes]

    def body(deformed):
        out = ["shell strip\n", "%d %d 1 0 1\n" % (len(elements), numnp),
               "matl no., E modulus, Poisson Ratio, density, shear fac., thickness\n",
               "0 200000.0 0.3 7.8e-9 0.8333 %.6f\n" % (0.1 * scale), "el no., connectivity, matl no.\n"]
        for e, c in enumerate(elements):
            out.append("%d %s 0\n" % (e, " ".join(str(n) for n in c)))
        out.append("node no., coordinates\n")
        for n, (x, y, z) in enumerate(nodes):
            out.append("%d %.6f %.6f %.6f\n" % (n, x, y, z + (disp[n][2] if deformed else 0.0)))
        fixed = [n for n, (x, y, z) in enumerate(nodes) if x == 0.0]
        titles = ("prescribed displacement x: node  disp value\n", "prescribed displacement y: node  disp value\n",
                  "prescribed displacement z: node  disp value\n", "prescribed angle phi x: node angle value\n",
                  "prescribed angle phi y: node angle value\n")
        for d, title in enumerate(titles):
            out.append(title)
            for n in (range(numnp) if deformed else fixed):
                out.append("%d %.6e\n" % (n, disp[n][d] if deformed else 0.0))
            out.append("-10\n")
        out.append("node with point load and load vector in x, y, z, phi x, phi y\n")
        if not deformed:
            tip = [n for n, (x, y, z) in enumerate(nodes) if x == nx * scale]
            for k, n in enumerate(tip):
                out.append("%d 0.0 0.0 -10.0 0.0 %.1f\n" % (n, 5.0 if k == 0 else 0.0))
        out.append("-10\n")
        out.append("node no. with stress and stress vector in xx,yy,xy,zx,yz\n")
        if deformed:
            for layer in (-1.0, 1.0):
                for n in range(numnp):
                    s = layer * bending[n]
                    out.append("%d %.6e %.6e 0 0 0\n" % (n + (numnp if layer > 0 else 0), s, s / 4))
        out.append("-10\n")
        if deformed:
            out.append("node no. with principal stress I, II\n")
            for layer in (-1.0, 1.0):
                for n in range(numnp):
                    s = layer * bending[n]
                    out.append("%d %.6e %.6e\n" % (n + (numnp if layer > 0 else 0), max(s, s / 4), min(s, s / 4)))
            out.append("-10\n")
            out.append("node no. with strain and strain vector in xx,yy,xy,zx,yz\n")
            for layer in (-1.0, 1.0):
                for n in range(numnp):
                    out.append("%d %.6e 0 0 0 0\n" % (n + (numnp if layer > 0 else 0), layer * bending[n] / 2e5))
            out.append("-10\n")
            out.append("node no. with principal strain I, II\n-10\n")
        return "".join(out)

    write_files(directory, name, ".osh", body, post)
    return len(elements)


def plate_nodes(nx, ny, scale):
    return [(i * scale, j * scale) for j in range(ny + 1) for i in range(nx + 1)]


def plate_elements(nx, ny):
    """Four-node elements of an nx x ny grid, counter-clockwise seen from +z."""
    def nid(i, j):
        return j * (nx + 1) + i

    return [[nid(i, j), nid(i + 1, j), nid(i + 1, j + 1), nid(i, j + 1)] for j in range(ny) for i in range(nx)]


def write_plate(directory, name, size, post, scale=1.0):
    """A cantilever plate of nx x ny elements: clamped at x = 0, a force and
    a moment at the free edge, bending down."""
    nx, ny = size[0], size[1]
    nodes = plate_nodes(nx, ny, scale)
    elements = plate_elements(nx, ny)
    length = nx * scale

    def disp(x, y):
        s = x / scale
        return (-0.05 * scale * s * s, 0.01 * s * y / scale, 0.1 * s)

    def body(deformed):
        out = ["plate %s\n" % name, "%d %d 1 0\n" % (len(elements), len(nodes)),
               "matl no., E modulus, Poisson Ratio, density, thickness, shear factor\n",
               "0 200000.0 0.3 7.8e-9 0.1 0.8333333\n", "el no., connectivity, matl no.\n"]
        for e, c in enumerate(elements):
            out.append("%d %s 0\n" % (e, " ".join(str(n) for n in c)))
        out.append("node no., coordinates\n")
        for n, (x, y) in enumerate(nodes):
            out.append("%d %.6f %.6f\n" % (n, x, y))
        fixed = [n for n, (x, y) in enumerate(nodes) if x == 0.0]
        for d, what in enumerate(("deflection z", "angle phi x", "angle phi y")):
            out.append("prescribed %s: node  value\n" % what)
            for n in (range(len(nodes)) if deformed else fixed):
                out.append("%d %.6e\n" % (n, disp(*nodes[n])[d] if deformed else 0.0))
            out.append("-10\n")
        out.append("node with point load z and moments phi x, phi y\n")
        for n, (x, y) in enumerate(nodes):
            if x == length:
                out.append("%d -10.0 1.0 2.0\n" % n)
        out.append("-10\n")
        out.append("node no. with moments xx,yy,xy and shear stresses zx,yz\n")
        if deformed:
            for n, (x, y) in enumerate(nodes):
                m = -10.0 * (length - x) / scale
                out.append("%d %.6e %.6e %.6e 5.0 %.6e\n" % (n, m, 0.3 * m, 0.1 * m, y / scale))
        out.append("-10\n")
        if deformed:
            out.append("node no. with principal moments I,II\n-10\n")
            out.append("node no. with curvatures xx,yy,xy and shear strains zx,yz\n")
            for n, (x, y) in enumerate(nodes):
                k = -1e-4 * (length - x) / scale
                out.append("%d %.6e %.6e 0 0 0\n" % (n, k, -0.3 * k))
            out.append("-10\n")
            out.append("node no. with principal curvatures I,II\n-10\n")
        return "".join(out)

    write_files(directory, name, ".opl", body, post)


def write_quad(directory, name, size, post, scale=1.0):
    """A plane-stress cantilever of nx x ny elements: held along x = 0,
    loaded down at its free edge, bending down; stress xx from tension at
    the top of the held edge to compression at its bottom."""
    nx, ny = size[0], size[1]
    nodes = plate_nodes(nx, ny, scale)
    elements = plate_elements(nx, ny)
    length, middle = nx * scale, ny * scale / 2.0

    def disp(x, y):
        s = x / scale
        return (-0.01 * s * (y - middle) / scale, -0.05 * scale * s * s)

    def stress(x, y):
        return 10.0 * (length - x) * (y - middle) / (scale * scale)

    def body(deformed):
        out = ["quad %s\n" % name, "%d %d 1 0 1\n" % (len(elements), len(nodes)),
               "matl no., E modulus, Poisson Ratio, density\n", "0 200000.0 0.3 7.8e-9\n",
               "el no., connectivity, matl no.\n"]
        for e, c in enumerate(elements):
            out.append("%d %s 0\n" % (e, " ".join(str(n) for n in c)))
        out.append("node no., coordinates\n")
        for n, (x, y) in enumerate(nodes):
            d = disp(x, y) if deformed else (0.0, 0.0)
            out.append("%d %.6f %.6f\n" % (n, x + d[0], y + d[1]))
        fixed = [n for n, (x, y) in enumerate(nodes) if x == 0.0]
        for d, axis in enumerate("xy"):
            out.append("prescribed displacement %s: node  disp value\n" % axis)
            for n in (range(len(nodes)) if deformed else fixed):
                out.append("%d %.6e\n" % (n, disp(*nodes[n])[d] if deformed else 0.0))
            out.append("-10\n")
        out.append("node with point load and load vector in x,y\n")
        for n, (x, y) in enumerate(nodes):
            if x == length:
                out.append("%d 0.0 -10.0\n" % n)
        out.append("-10\n")
        out.append("node no. with stress and stress vector xx,yy,xy\n")
        if deformed:
            for n, (x, y) in enumerate(nodes):
                out.append("%d %.6e 0 %.6e\n" % (n, stress(x, y), -1.0))
        out.append("-10\n")
        if deformed:
            out.append("node no. with principal stress I,II\n-10\n")
            out.append("node no. with strain and strain vector xx,yy,xy\n")
            for n, (x, y) in enumerate(nodes):
                out.append("%d %.6e %.6e 0\n" % (n, stress(x, y) / 2e5, -0.3 * stress(x, y) / 2e5))
            out.append("-10\n")
            out.append("node no. with principal strain I,II\n-10\n")
        return "".join(out)

    write_files(directory, name, ".oqd", body, post)


def write_beam(directory, name, size, post, scale=1.0):
    """A cantilever space frame of beams on the block's grid: every degree of
    freedom held at x = 0, loaded down at the free end, bending down, with a
    distributed load across y on the top beams along x; each beam's moment
    the same at its two ends."""
    nx, ny, nz = size
    beams = grid_bars(nx, ny, nz)
    nodes, disp = cantilever_nodes(size, scale)
    top = nz * scale

    def body(deformed):
        out = ["beam frame\n", "%d %d 1 0\n" % (len(beams), len(nodes)),
               "matl no., E modulus, Poisson Ratio, density, Area, Iy, Iz\n",
               "0 200000.0 0.3 7.8e-9 100.0 833.3 833.3\n",
               "el no., connectivity, matl no, element type\n"]
        for e, (a, b) in enumerate(beams):
            out.append("%d %d %d 0 2\n" % (e, a, b))
        out.append("node no., coordinates\n")
        for n, (x, y, z) in enumerate(nodes):
            d = disp[n] if deformed else (0.0, 0.0, 0.0)
            out.append("%d %.6f %.6f %.6f\n" % (n, x + d[0], y + d[1], z + d[2]))
        out.append("element no., local z axis\n-10\n")
        fixed = [n for n, (x, y, z) in enumerate(nodes) if x == 0.0]
        for d in range(6):
            out.append("prescribed %s: node  value\n" % ("x", "y", "z", "phi x", "phi y", "phi z")[d])
            for n in (range(len(nodes)) if deformed else fixed):
                out.append("%d %.6e\n" % (n, disp[n][d] if deformed and d < 3 else 0.0))
            out.append("-10\n")
        out.append("node with point load x, y, z and 3 moments phi x, phi y, phi z\n")
        for n, (x, y, z) in enumerate(nodes):
            if x == nx * scale:
                out.append("%d 0.0 0.0 -100.0 0.0 0.0 0.0\n" % n)
        out.append("-10\n")
        out.append("element with distributed load in local beam y and z coordinates\n")
        for e, (a, b) in enumerate(beams):
            if nodes[a][2] == top and nodes[b][2] == top and nodes[a][1] == nodes[b][1]:
                out.append("%d 1.0 0.0\n" % e)
        out.append("-10\n")
        out.append("element no. and gauss pt. no. with local stress xx,xy,zx and moment xx,yy,zz\n")
        moments = []
        for a, b in beams:
            xm = (nodes[a][0] + nodes[b][0]) / 2
            zm = (nodes[a][2] + nodes[b][2]) / 2
            moments.append((nx * scale - xm) * (zm - nz * scale / 2.0) * 10.0)
        if deformed:
            for e, m in enumerate(moments):
                for p in (0, 1):
                    out.append("%d %d %.6e 0.0 0.0 0.0 %.6e 0.0\n" % (e, p, m / 10.0, m))
        out.append("-10\n")
        if deformed:
            out.append("element no. and gauss pt. no. with local strain xx and curvature xx,yy,zz\n")
            for e, m in enumerate(moments):
                for p in (0, 1):
                    out.append("%d %d %.6e 0.0 %.6e 0.0\n" % (e, p, m / 2.0e6, m / 1.6e8))
            out.append("-10\n")
        return "".join(out)

    write_files(directory, name, ".obm", body, post)


def write_model(directory, name, family, size, post, scale=1.0):
    """A cantilever block: fixed at x = 0, loaded at the free end, bending down."""
    if family == "beam":
        return write_beam(directory, name, size, post, scale)
    if family == "truss":
        return write_truss(directory, name, size, post, scale)
    if family == "thermal":
        return write_thermal_model(directory, name, size, post, scale)
    if family == "shell":
        return write_shell_model(directory, name, size, post, scale)
    if family == "plate":
        return write_plate(directory, name, size, post, scale)
    if family == "quad":
        return write_quad(directory, name, size, post, scale)
    suffix = FAMILIES[family][0]
    nx, ny, nz = size
    elements = block_elements(family, nx, ny, nz)
    nodes, disp = cantilever_nodes(size, scale)

    def body(deformed):
        out = ["%s block\n" % family, "%d %d 1 0\n" % (len(elements), len(nodes)),
               "matl no., E modulus, Poisson Ratio, density\n", "0 200000.0 0.3 7.8e-9\n",
               "el no., connectivity, matl no.\n"]
        for e, c in enumerate(elements):
            out.append("%d %s 0\n" % (e, " ".join(str(n) for n in c)))
        out += cantilever_sections(nodes, disp, deformed, nx * scale)
        out.append("node no. with stress and stress vector xx,yy,zz,xy,zx,yz\n")
        if deformed:
            for n, (x, y, z) in enumerate(nodes):
                s = (nx * scale - x) * (z - nz * scale / 2.0) * 10.0
                out.append("%d %.6e 0 0 %.6e 0 0\n" % (n, s, -s / 4))
        out.append("-10\n")
        if deformed:
            out.append("node no. with principal stress I,II,III\n-10\n")
            out.append("node no. with strain and strain vector xx,yy,zz,xy,zx,yz\n")
            for n, (x, y, z) in enumerate(nodes):
                out.append("%d %.6e 0 0 0 0 0\n" % (n, (nx * scale - x) * z * 1e-4))
            out.append("-10\n")
            out.append("node no. with principal strain I,II,III\n-10\n")
        return "".join(out)

    with open(os.path.join(directory, name), "w") as f:
        f.write(body(False))
    if post:
        with open(os.path.join(directory, name + suffix), "w") as f:
            f.write(body(True))


class Viewer:
    """A running viewer with its standard input held open."""

    def __init__(self, program, directory):
        self.out_path = os.path.join(directory, "stdout.txt")
        self.out = open(self.out_path, "wb")
        self.proc = subprocess.Popen([program], cwd=directory, stdin=subprocess.PIPE, stdout=self.out,
                                     stderr=subprocess.STDOUT)

    def type(self, text):
        self.proc.stdin.write(text.encode())
        self.proc.stdin.flush()

    def output(self):
        self.out.flush()
        with open(self.out_path, "rb") as f:
            return f.read().decode(errors="replace")

    def wait(self, timeout):
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        self.out.close()


def fail(msg, viewer=None):
    print("FAIL: " + msg)
    if viewer is not None:
        print("---- program output (last 2000 characters) ----")
        print(viewer.output()[-2000:])
    sys.exit(1)


def poll_for(what, cond, timeout, viewer=None):
    """cond()'s value once it is true within the time-out, else None; the
    program must not end meanwhile."""
    end = time.time() + timeout
    while time.time() < end:
        value = cond()
        if value:
            return value
        if viewer is not None and viewer.proc.poll() is not None:
            fail("the program ended (status %d) while waiting for %s" % (viewer.proc.returncode, what), viewer)
        time.sleep(0.1)
    return None


def wait_for(what, cond, timeout, viewer=None):
    value = poll_for(what, cond, timeout, viewer)
    if not value:
        fail("timed out waiting for " + what, viewer)
    return value


def xdotool(*args):
    r = subprocess.run(["xdotool"] + list(args), capture_output=True, text=True)
    return r.stdout.strip() if r.returncode == 0 else ""


def window(title, pid):
    ids = xdotool("search", "--pid", str(pid), "--name", "^%s$" % title).split()
    return ids[0] if ids else ""


def geometry(wid):
    out = xdotool("getwindowgeometry", wid)
    pos = size = None
    for line in out.splitlines():
        line = line.strip()
        if line.startswith("Position:"):
            pos = tuple(int(v) for v in line.split()[1].split(","))
        if line.startswith("Geometry:"):
            size = tuple(int(v) for v in line.split()[1].split("x"))
    return pos, size


def key(wid, name):
    xdotool("key", "--window", wid, name)


def imagemagick(tool):
    for d in ("/usr/bin", "/bin"):
        p = os.path.join(d, tool)
        if os.path.exists(p):
            return p
    return shutil.which(tool) or tool


def read_tga(path):
    """Width, height and RGB pixels, read by ImageMagick (not by our writer's code)."""
    info = subprocess.run([imagemagick("identify"), "-format", "%w %h", path], capture_output=True, text=True)
    if info.returncode != 0:
        fail("ImageMagick cannot read %s: %s" % (path, info.stderr))
    w, h = (int(v) for v in info.stdout.split())
    raw = subprocess.run([imagemagick("convert"), path, "-auto-orient", "-depth", "8", "rgb:-"],
                         capture_output=True).stdout
    if len(raw) != 3 * w * h:
        fail("ImageMagick gave %d bytes for a %dx%d picture" % (len(raw), w, h))
    pixels = [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]
    return w, h, pixels


def near(a, b, tol=8):
    return all(abs(x - y) <= tol for x, y in zip(a, b))


def band_pixels(pixels):
    return sum(1 for p in pixels if any(near(p, b) for b in BANDS))


def screenshot(viewer, wid, directory, previous_mtime, ready=None):
    """Key y until Screen.tga shows a drawn frame (the grey background) for
    which ready(pixels) holds, if given: the first key may come before the
    window has drawn anything, and a key y that follows other keys at once
    may be handled before the frame those keys asked for is drawn."""
    shot = os.path.join(directory, "Screen.tga")
    end = time.time() + 60
    while True:
        def written():
            if not os.path.exists(shot):
                return False
            st = os.stat(shot)
            return st.st_mtime_ns != previous_mtime and st.st_size > 18
        # A key sent while the window is still being set up can be lost: it
        # is sent again (a second key y only writes the picture again).
        for attempt in range(6):
            key(wid, "y")
            if attempt == 5:
                wait_for("Screen.tga", written, 5, viewer)
            elif poll_for("Screen.tga", written, 5, viewer):
                break
        time.sleep(0.2)
        previous_mtime = os.stat(shot).st_mtime_ns
        pixels = read_tga(shot)[2]
        drawn = any(near(p, (128, 128, 128), 2) for p in pixels) and (ready is None or ready(pixels))
        if drawn or time.time() > end:
            return shot, previous_mtime
        time.sleep(0.3)


def start(program, directory, name, family):
    v = Viewer(program, directory)
    v.type(name + "\n")
    wait_for("the prompt", lambda: FAMILIES[family][3] in v.output(), 30, v)
    mesh = wait_for("the mesh window", lambda: window("KORVAT", v.proc.pid), 60, v)
    panel = wait_for("the control panel", lambda: window("KORVAT Control Panel", v.proc.pid), 60, v)
    return v, mesh, panel


def check_lit(v, mesh, d, unlit, mtime):
    """Key r: the lit picture is shaded (not the bands' own colours) and still shows the model."""
    key(mesh, "r")
    shot, _ = screenshot(v, mesh, d, mtime, lambda px: px != unlit)
    lit = read_tga(shot)[2]
    if lit == unlit:
        fail("the picture did not change when drawn lit", v)
    model = sum(1 for p in lit if not near(p, (128, 128, 128), 2))
    if model < 1000:
        fail("the lit picture shows only %d pixels of the model" % model, v)
    if band_pixels(lit) > model // 2:
        fail("the lit picture is drawn in the bands' own colours, unshaded", v)


def check_main(program, family):
    """Name typed, windows found, the family's keys, screenshot in the model's
    colours, view file, Escape."""
    suffix, view_file, _, _ = FAMILIES[family]
    view_lines, keys, least_coloured = MAIN_CHECK[family]
    with tempfile.TemporaryDirectory() as d:
        write_model(d, "block", family, (4, 2, 2), post=True)
        v, mesh, panel = start(program, d, "block", family)
        try:
            pos, size = geometry(mesh)
            if size != (320, 320) or pos != (400, 215):
                fail("mesh window at %s size %s, not (400, 215) 320x320" % (pos, size), v)
            pos, size = geometry(panel)
            if size != (350, 700) or pos != (0, 0):
                fail("control panel at %s size %s, not (0, 0) 350x700" % (pos, size), v)
            view = os.path.join(d, view_file)
            if not os.path.exists(view):
                fail(view_file + " was not written", v)
            with open(view) as f:
                lines = f.read().split("\n")
            if len(lines) != view_lines + 1 or not lines[2].startswith(FIRST_ROW.get(family, "displacement Ux")):
                fail("%s does not have the view file's %d lines" % (view_file, view_lines), v)
            for name in keys:
                key(mesh, name)

            def shows_keys(px):
                """What the main check asks of the picture after the keys."""
                if not keys:
                    return True
                if not all(any(near(p, band) for p in px) for band in (BANDS[0], BANDS[7])):
                    return False
                return all(sum(1 for p in px if near(p, c, 2)) >= 20 for c in SYMBOL_COLOURS.get(family, []))
            shot, mtime = screenshot(v, mesh, d, None, shows_keys)
            w, h, px = read_tga(shot)
            if (w, h) != (320, 320):
                fail("Screen.tga is %dx%d, not 320x320" % (w, h), v)
            coloured = band_pixels(px)
            grey = sum(1 for p in px if near(p, (128, 128, 128), 2))
            if coloured < least_coloured:
                fail("Screen.tga shows only %d pixels in the colour bands" % coloured, v)
            # After a colour key, the lowest and the highest band both show:
            # the key's scale spans the model.
            for band in ((BANDS[0], BANDS[7]) if keys else ()):
                if not any(near(p, band) for p in px):
                    fail("Screen.tga shows no pixel of the band %s after the keys %s" % (band, keys), v)
            if grey < 1000:
                fail("Screen.tga shows no background around the model", v)
            for colour in SYMBOL_COLOURS.get(family, []):
                if sum(1 for p in px if near(p, colour, 2)) < 20:
                    fail("Screen.tga shows no pixel of the symbols' colour %s after the keys %s" % (colour, keys), v)
            if family in LIT_CHECK:
                check_lit(v, mesh, d, px, mtime)
            for name in COLOUR_KEYS.get(family, []):
                key(mesh, name)
                shot, mtime = screenshot(v, mesh, d, mtime, lambda after: after != px)
                after = read_tga(shot)[2]
                if band_pixels(after) < least_coloured:
                    fail("after key %s Screen.tga shows the model in no colour bands" % name, v)
                if after == px:
                    fail("key %s did not change the picture" % name, v)
                px = after
            key(mesh, "Escape")
            status = v.wait(30)
            if status != 0:
                fail("Escape ended the program with status %s, not 0" % status, v)
            # Standard output is fully buffered; the program's end flushes it.
            if "number of elements:%d" % len(model_elements(family, (4, 2, 2))) not in v.output():
                fail("the echo of the data read is missing", v)
        finally:
            v.kill()


def check_missing(program, family):
    """A name that names no file ends the program with "Can't find file": a
    missing file, and a name holding a NUL byte (though a model is named by
    the bytes before it), typed at the start and at the reload prompt."""
    nul_line = "Can't find file %30s\n" % "m\\0zz"
    for typed, line in (("nosuch", "Can't find file                         nosuch\n"), ("m\0zz", nul_line)):
        with tempfile.TemporaryDirectory() as d:
            write_model(d, "m", family, (2, 1, 1), post=True)
            v = Viewer(program, d)
            try:
                v.type(typed + "\n")
                status = v.wait(30)
                if status != 1:
                    fail("the name %r ended the program with status %s, not 1" % (typed, status), v)
                if line not in v.output():
                    fail("no %r line for the name %r" % (line, typed), v)
            finally:
                v.kill()
    with tempfile.TemporaryDirectory() as d:
        write_model(d, "m", family, (2, 1, 1), post=True)
        v, mesh, _ = start(program, d, "m", family)
        try:
            key(mesh, "g")
            wait_for("the reload prompt", lambda: v.output().count(FAMILIES[family][3]) >= 2, 30, v)
            v.type("m\0zz\n")
            status = v.wait(30)
            if status != 1:
                fail("a name with a NUL byte at the reload prompt ended the program with status %s, not 1" % status,
                     v)
            if nul_line not in v.output():
                fail("no %r line for a name with a NUL byte at the reload prompt" % nul_line, v)
        finally:
            v.kill()


def check_quit(program, family):
    with tempfile.TemporaryDirectory() as d:
        write_model(d, "block", family, (2, 1, 1), post=False)
        v, mesh, _ = start(program, d, "block", family)
        try:
            key(mesh, "q")
            status = v.wait(30)
            if status != 1:
                fail("key q ended the program with status %s, not 1" % status, v)
        finally:
            v.kill()


def check_reload(program, family):
    """Key g loads a second model into the running viewer."""
    _, view_file, _, _ = FAMILIES[family]
    with tempfile.TemporaryDirectory() as d:
        write_model(d, "first", family, (2, 1, 1), post=True)
        write_model(d, "second", family, (6, 3, 2), post=True, scale=100.0)
        v, mesh, _ = start(program, d, "first", family)
        try:
            shot, mtime = screenshot(v, mesh, d, None)
            before = read_tga(shot)[2]
            with open(os.path.join(d, view_file)) as f:
                view_before = f.read()
            key(mesh, "g")
            wait_for("the reload prompt", lambda: v.output().count(FAMILIES[family][3]) >= 2, 30, v)
            v.type("second\n")

            def reread():
                with open(os.path.join(d, view_file)) as f:
                    return f.read() != view_before
            wait_for("the view file of the second model", reread, 60, v)
            shot, _ = screenshot(v, mesh, d, mtime, lambda after: after != before)
            after = read_tga(shot)[2]
            if after == before:
                fail("the picture did not change after loading another model", v)
            if band_pixels(after) < MAIN_CHECK[family][2]:
                fail("the second model is not shown in the colour bands", v)
            key(mesh, "Escape")
            if v.wait(30) != 0:
                fail("Escape after a reload did not end the program with status 0", v)
        finally:
            v.kill()


def check_unwritable(program, family):
    """Key y with a folder named Screen.tga: one line names the file, the step
    and the reason; the viewer goes on, and once the folder is gone key y
    writes the picture."""
    with tempfile.TemporaryDirectory() as d:
        write_model(d, "block", family, (2, 1, 1), post=True)
        v, mesh, _ = start(program, d, "block", family)
        try:
            shot = os.path.join(d, "Screen.tga")
            os.mkdir(shot)
            line = "Screen.tga: cannot replace the file: Is a directory\n"
            key(mesh, "y")
            wait_for("the line of the screenshot that failed", lambda: line in v.output(), 30, v)
            os.rmdir(shot)
            screenshot(v, mesh, d, None)
            if v.output().count(line) != 1:
                fail("the screenshot that failed was reported %d times" % v.output().count(line), v)
            key(mesh, "Escape")
            if v.wait(30) != 0:
                fail("Escape after a screenshot that failed did not end the program with status 0", v)
        finally:
            v.kill()


def check_close(program, family):
    """Closing either window as a window manager does ends the program with status 0."""
    for title in ("KORVAT", "KORVAT Control Panel"):
        with tempfile.TemporaryDirectory() as d:
            write_model(d, "block", family, (2, 1, 1), post=True)
            v, mesh, panel = start(program, d, "block", family)
            try:
                subprocess.run([WM_CLOSE[0], mesh if title == "KORVAT" else panel], check=True)
                status = v.wait(30)
                if status != 0:
                    fail("closing the window %r ended the program with status %s, not 0" % (title, status), v)
            finally:
                v.kill()


CHECKS = {"main": check_main, "missing": check_missing, "quit": check_quit, "reload": check_reload,
          "close": check_close, "unwritable": check_unwritable}
# The program that asks a window to close as a window manager does (--wm-close).
WM_CLOSE = [""]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--family", required=True, choices=sorted(FAMILIES))
    ap.add_argument("--check", required=True, choices=sorted(CHECKS))
    ap.add_argument("--wm-close", default="")
    args = ap.parse_args()
    WM_CLOSE[0] = args.wm_close
    if not os.environ.get("DISPLAY"):
        fail("DISPLAY is not set: run under scripts/with-xvfb")
    CHECKS[args.check](os.path.abspath(args.program), args.family)
    print("ok: %s %s" % (args.family, args.check))


if __name__ == "__main__":
    main()
