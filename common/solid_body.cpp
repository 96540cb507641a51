/*
 * Reads solid models from text: the body section by section, a post file's result sections, and a
 * separate surface file. The global counts must be set before the body is read. read_surface
 * bounds its count by numel and then overwrites numel, so it belongs after the body.
 */
#include "common/solid_body.h"

#include "common/body.h"
#include "common/echo.h"
#include "common/viewer_state.h"

namespace viewer {

int read_solid_body(TextFile& f, const SolidArrays& a, int corners)
{
    Reader r(f);
    echo_counts(" modes:", nmode, " dof:", dof);
    static const char* const material_names[3] = {"Young's modulus", "Poisson's ratio", "density"};
    const RealColumn materials[3] = {a.E, a.nu, a.rho};
    if (r.header("material")) {
        echo::text("\n");
        read_materials(r, materials, material_names, 3, ") Emod, nu, density ", " \n");
    }
    if (r.header("element")) {
        echo::text("\n");
        read_elements(r, numel, numel, corners, a.connect, a.el_matl);
    }
    if (r.header("node")) {
        echo::text("\n");
        read_nodes(r, a.coord, 3, "coordinate (");
    }
    read_xyz_boundary(r, XyzBoundary{{a.fix[0], a.fix[1], a.fix[2]},
                                     {a.num_fix[0], a.num_fix[1], a.num_fix[2]},
                                     a.force_list,
                                     a.num_force,
                                     a.force,
                                     a.U});
    read_last_results(r, "node stress", a.stress, 6, "stress for node: ", "stress list");
    return end_of_body(r);
}

int read_solid_tail(TextFile& f, const SolidTail& t)
{
    return read_result_tail(f, ResultTail{t.principal_stress, 3, t.strain, 6, t.principal_strain, 3});
}

std::string surface_name(const std::string& name)
{
    // A 30-character name gives one of 29; names alike in their first 25 characters share a
    // surface file.
    return name.substr(0, 25) + ".con";
}

int read_surface(int corners, int* connecter, int* el_matl, const std::string& name)
{
    const std::string con = surface_name(name);
    auto f = TextFile::open(con);
    if (!f) {
        echo::text("There is no surface connectivity file ");
        echo::s(con.c_str(), 30);
        echo::text("\n\n");
        // The file is optional: without it numel and the arrays stay as they were, and that counts
        // as success.
        return 1;
    }
    Reader r(*f);
    f->read_line();
    echo::text("\n");
    int count = 0;
    // The line is noted after the blanks and before the count, so a message on a bad range names
    // the count's own line.
    int line = (f->skip_ws(), f->line());
    if (!r.integer(count, "number of surface elements")) return 0;
    if (count < 0 || count > numel) {
        r.fail_at(line, std::to_string(count) + " surface elements, where the model has " + std::to_string(numel) +
                            "; the file is not used");
        return 0;
    }
    // Kept before numel changes: with 100 model elements and 40 in this file, 40 are read against
    // a capacity of 100.
    const int capacity = numel;
    numel = count;
    echo::d(numel);
    echo::text("\n");
    if (r.header("surface element")) {
        echo::text("\n");
        read_elements(r, count, capacity, corners, connecter, el_matl);
    }
    if (!r.ok()) return 0;
    echo::text("\n");
    return 1;
}

}   // namespace viewer
