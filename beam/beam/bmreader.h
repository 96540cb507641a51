// The beam structural data file reader: the body of a data file or of a
// post file (materials, elements with their types, node coordinates, local
// z axes, the six prescribed lists, the loads, the distributed loads and
// the element-end stresses and moments), and the pieces the post file's
// strains and curvatures are read with.
#ifndef KORVAT_BEAM_BMREADER_H
#define KORVAT_BEAM_BMREADER_H

#include <string>

#include "beam/beam/bmglobals.h"
#include "common/echo.h"
#include "common/reader.h"
#include "common/textfile.h"
#include "common/viewer_state.h"

// Reads the body of o1 (positioned after its count line) into the model
// arrays, the coordinates into `coord` and the local z axes into `axis_z`,
// echoing everything read; sets stress_xyzx_flag from the first line of
// the result section when it reads that section. 1, or 0 after a message
// on a bad file.
int bmreader(double* axis_z, beam::BOUND bc, int* connect, double* coord, double* dist_load, int* el_matl, int* el_type,
             double* force, beam::MATL* matl, beam::MOMENT* moment, TextFile* o1, beam::STRESS* stress, double* U);

namespace beam {

// The layout of a result section from its first line, read ahead: 1 when
// it holds three axial and shear values (an element, an end and six
// values), 0 when it holds one, or when the section is empty.
int result_layout(TextFile& f);

// A result section's lines: element, end (0 or 1), then one or three axial
// and shear values (as result_layout finds) into the SDIM of that end of
// `axial`, and three values into the MDIM of that end of `bending`; closed
// by a negative element number. Echoed as the label, "(%4d)", " node
// (%1d)" and six " %12.5e" (all three axial and shear values as they are
// now). `list` names it in messages.
template <class Axial, class Bending>
void read_end_results(viewer::Reader& r, Axial* axial, Bending* bending, const char* label, const char* list)
{
    if (!r.ok()) return;
    stress_xyzx_flag = result_layout(r.file());
    const int shears = stress_xyzx_flag ? 3 : 1;
    const std::string element = std::string("element of the ") + list, end = std::string("end of the ") + list,
                      value = std::string("value of the ") + list;
    int e = -1;
    echo::text(label);
    if (!r.list_entry(e, numel, element.c_str())) return;
    echo::text("(");
    echo::d(e, 4);
    echo::text(")");
    while (e >= 0) {
        int p = 0;
        if (!r.index(p, 2, end.c_str())) return;
        double v[6];
        for (int k = 0; k < shears; ++k)
            if (!r.real(v[k], value.c_str())) return;
        for (int k = 3; k < 6; ++k)
            if (!r.real(v[k], value.c_str())) return;
        auto& a = axial[e].pt[p];
        auto& b = bending[e].pt[p];
        a.xx = v[0];
        if (shears == 3) {
            a.xy = v[1];
            a.zx = v[2];
        }
        b.xx = v[3];
        b.yy = v[4];
        b.zz = v[5];
        r.skip_ws();
        echo::text(" node (");
        echo::d(p, 1);
        echo::text(")");
        for (double x : {a.xx, a.xy, a.zx, b.xx, b.yy, b.zz}) {
            echo::text(" ");
            echo::e(x, 12, 5);
        }
        echo::text("\n");
        echo::text(label);
        if (!r.list_entry(e, numel, element.c_str())) return;
        echo::text("(");
        echo::d(e, 4);
        echo::text(")");
    }
}

}   // namespace beam

#endif
