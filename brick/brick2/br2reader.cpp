/*
 * Reads the body of a thermal brick file in a fixed order of sections, from materials to node
 * stresses, through one Reader that every step shares. A section is read only after its header has
 * been accepted, and its numbers go straight into the caller's arrays. The global counts such as
 * nmat, numel, numel_film and numnp size the reading, so they must be set before the call. All
 * lists start out closed and empty, so a file that stops early still leaves lists that can be
 * walked. The last call on the Reader gives the result.
 */
#include "brick/brick2/br2reader.h"

#include "brick/brick2/br2globals.h"
#include "common/echo.h"
#include "common/reader.h"
#include "common/solid_body.h"
#include "common/viewer_state.h"

using namespace thermal;
using viewer::column;
using viewer::ListNames;
using viewer::NumberedText;
using viewer::Reader;

namespace {

// The thirteen constants of a material in file order: their names in
// messages, and the text echoed before each.
const char* const kConstantNames[13] = {
    "thermal conductivity", "thermal conductivity", "thermal conductivity", "thermal expansion", "thermal expansion",
    "thermal expansion",    "film coefficient",     "Young's modulus",      "Young's modulus",   "Young's modulus",
    "Poisson's ratio",      "Poisson's ratio",      "Poisson's ratio"};
// Runs parallel to kConstantNames. The wider gaps at entries 3, 6, 7 and 10 set the groups apart:
// conductivity, expansion, film, moduli, Poisson ratios.
const char* const kConstantGaps[13] = {" ", " ", " ", "   ", " ", " ", "   ", "   ", " ", " ", "  ", " ", " "};

// Each record names its own slot in matl, so the records may come in any order, and a later record
// with the same number overwrites the earlier one.
void read_materials(Reader& r, MATL* matl)
{
    for (int i = 0; i < nmat && r.ok(); ++i) {
        int m = 0;
        if (!r.index(m, nmat, "material number")) return;
        // The whole record is read into v first, so a record that breaks off leaves its matl slot
        // as it was.
        double v[13];
        for (int c = 0; c < 13; ++c)
            if (!r.real(v[c], kConstantNames[c])) return;
        MATL& mm = matl[m];
        // Maps file order to the fields of MATL, which differ: film is the seventh number of the
        // file but the first field. The last two Poisson ratios skip slots, so v[11] goes to nu[3]
        // and v[12] to nu[4].
        double* const at[13] = {&mm.thrml_cond[0], &mm.thrml_cond[1], &mm.thrml_cond[2], &mm.thrml_expn[0],
                                &mm.thrml_expn[1], &mm.thrml_expn[2], &mm.film,          &mm.E[0],
                                &mm.E[1],          &mm.E[2],          &mm.nu[0],         &mm.nu[3],
                                &mm.nu[4]};
        echo::text("material (");
        echo::d(m, 3);
        echo::text(") matl no., ther cond x, y, z, ther expan x, y, z,");
        echo::text(" film coeff, E mod x, y, z and Poi.Rat. xy, xz, yz\n");
        for (int c = 0; c < 13; ++c) {
            *at[c] = v[c];
            echo::text(kConstantGaps[c]);
            echo::e(v[c], 7, 3);
        }
        echo::text("\n");
    }
}

// A list of the lists of values of one number each: heat Q, heat
// generation per node and per element.
struct ValueList {
    const char* header;
    const char* label;
    // Only the element list gives a fourth text, "elements"; the two node lists leave it at its
    // default.
    ListNames names;
};

}   // namespace

int br2reader(BOUND bc, int* connecter, int* connecter_film, double* coord, int* el_matl, int* el_matl_film,
              double* force, double* heat_el, double* heat_node, MATL* matl, TextFile* file, double* Q,
              SDIM* stress_node, double* T, double* TB, double* U)
{
    Reader r(*file);
    viewer::echo_counts(" film surfaces: ", numel_film, " Tdof:", Tdof);

    // Lists not reached because of a bad file stay closed and empty.
    *bc.num_fix = XYZI{0, 0, 0};
    // A negative first entry closes the list, so a loop that runs to the terminator stops at once.
    bc.fix[0] = XYZI{-1, -1, -1};
    int* const counts[6] = {bc.num_force, bc.num_heat_el, bc.num_heat_node, bc.num_Q, bc.num_T, bc.num_TB};
    int* const lists[6] = {bc.force, bc.heat_el, bc.heat_node, bc.Q, bc.T, bc.TB};
    for (int i = 0; i < 6; ++i) {
        *counts[i] = 0;
        lists[i][0] = -1;
    }

    if (r.header("material")) {
        echo::text("\n");
        read_materials(r, matl);
    }
    if (r.header("element")) {
        echo::text("\n");
        viewer::read_elements(r, numel, numel, 8, connecter, el_matl);
    }
    if (r.header("convection surface")) {
        echo::text("\n");
        // The same routine as for the elements, with four nodes to a surface instead of eight and
        // its own texts for the echo and the messages.
        viewer::read_elements(r, numel_film, numel_film, 4, connecter_film, el_matl_film,
                              "convection connectivity for surface (", "surface number");
    }
    if (r.header("node")) {
        echo::text("\n");
        viewer::read_nodes(r, coord, 3, "coordinate (");
    }
    // The x, y and z members of bc.fix are three separate lists laid side by side, each with its
    // own count in num_fix. Record 0 may therefore hold three unrelated nodes.
    const viewer::IntColumn fix[3] = {column(bc.fix, &XYZI::x), column(bc.fix, &XYZI::y), column(bc.fix, &XYZI::z)};
    int* const num_fix[3] = {&bc.num_fix->x, &bc.num_fix->y, &bc.num_fix->z};
    viewer::read_fixed_displacements(r, fix, num_fix, U);

    if (r.header("prescribed temperature")) {
        echo::text("\n\n");
        static const NumberedText prompt("node (%4d) has a prescribed temperature of: ");
        viewer::read_prescribed(r, viewer::IntColumn{bc.T}, bc.num_T, T, 1, 0, prompt, "prescribed temperature list",
                                "prescribed temperature");
    }
    if (r.header("bulk temperature")) {
        echo::text("\n\n");
        static const NumberedText prompt("node (%4d) has a bulk temperature of: ");
        viewer::read_prescribed(r, viewer::IntColumn{bc.TB}, bc.num_TB, TB, 1, 0, prompt, "bulk temperature list",
                                "bulk temperature");
    }
    if (r.header("load")) {
        echo::text("\n\n");
        // A load has three components for each node, while each heat list below has one value per
        // entry.
        viewer::read_value_list(r, bc.force, bc.num_force, numnp, force, 3, 3,
                                "force vector for node: ", ListNames{"load list", "loaded node", "load"});
    }
    const ValueList values[3] = {
        {"heat Q", "heat Q for node: ", {"heat Q list", "node of the heat Q list", "heat Q"}},
        {"node heat generation",
         "heat generation for node: ",
         {"node heat generation list", "node of the heat generation list", "heat generation"}},
        {"element heat generation",
         "heat generation for element: ",
         {"element heat generation list", "element of the heat generation list", "heat generation", "elements"}},
    };
    // These three arrays follow the order of values above, since index i ties a header to its
    // list, count and numbers. A new list needs an entry in all four and a larger loop bound.
    int* const value_lists[3] = {bc.Q, bc.heat_node, bc.heat_el};
    int* const value_counts[3] = {bc.num_Q, bc.num_heat_node, bc.num_heat_el};
    double* const value_arrays[3] = {Q, heat_node, heat_el};
    for (int i = 0; i < 3; ++i) {
        // A file may end after its load list: the lists it does not reach
        // are empty, and echoed as the ends of their headers.
        if (r.ok() && r.at_end()) {
            echo::text("\n\n");
            // Goes on instead of leaving, so that each missing list gets its blank lines: a file
            // ending after heat Q comes here for i = 1 and i = 2.
            continue;
        }
        // A wrong header ends the loop, and the remaining lists keep the zero count and -1 set at
        // the top.
        if (!r.header(values[i].header)) break;
        echo::text("\n\n");
        // The last list holds element numbers, so it is bounded by numel; the other two hold
        // nodes.
        viewer::read_value_list(r, value_lists[i], value_counts[i], i == 2 ? numel : numnp, value_arrays[i], 1, 1,
                                values[i].label, values[i].names);
    }

    // The order of the columns is the order of the numbers in the file, with zx before yz.
    const viewer::RealColumn stress[6] = {column(stress_node, &SDIM::xx), column(stress_node, &SDIM::yy),
                                          column(stress_node, &SDIM::zz), column(stress_node, &SDIM::xy),
                                          column(stress_node, &SDIM::zx), column(stress_node, &SDIM::yz)};
    viewer::read_last_results(r, "node stress", stress, 6, "stress for node: ", "stress list");
    return viewer::end_of_body(r);
}
