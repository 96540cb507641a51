#include "common/solid_body.h"

#include "common/echo.h"
#include "common/viewer_state.h"

namespace viewer {

void echo_counts(const char* fourth, int v4, const char* fifth, int v5)
{
    echo::text("number of elements:");
    echo::d(numel);
    echo::text(" nodes:");
    echo::d(numnp);
    echo::text(" materials:");
    echo::d(nmat);
    echo::text(fourth);
    echo::d(v4);
    echo::text(fifth);
    echo::d(v5);
    echo::text("\n");
}

int end_of_body(Reader& r)
{
    if (!r.ok()) return 0;
    echo::text("\n\n");
    echo::text("\n\n");
    return 1;
}

void read_coordinates(Reader& r, double* coord)
{
    for (int i = 0; i < numnp && r.ok(); ++i) {
        int n = 0;
        if (!r.index(n, numnp, "node number")) break;
        double v[3];
        if (!r.real(v[0], "x coordinate") || !r.real(v[1], "y coordinate") || !r.real(v[2], "z coordinate")) break;
        echo::text("coordinate (");
        echo::d(n);
        echo::text(") coordinates ");
        for (int d = 0; d < 3; ++d) {
            coord[3 * n + d] = v[d];
            echo::e(v[d], 9, 6);
            echo::text(" ");
        }
        r.skip_ws();
        echo::text("\n");
    }
}

void read_fixed_displacements(Reader& r, const IntColumn* fix, int* const* num_fix, double* U)
{
    static const char* const fix_header[3] = {"prescribed x displacement", "prescribed y displacement",
                                              "prescribed z displacement"};
    static const char* const fix_list[3] = {"prescribed x list", "prescribed y list", "prescribed z list"};
    static const NumberedText prompt[3] = {
        NumberedText("node (%4d) has an x prescribed displacement of: "),
        NumberedText("node (%4d) has an y prescribed displacement of: "),
        NumberedText("node (%4d) has an z prescribed displacement of: "),
    };
    for (int d = 0; d < 3; ++d) {
        if (!r.header(fix_header[d])) break;
        echo::text(d == 0 ? "\n" : "\n\n");
        read_prescribed(r, fix[d], num_fix[d], U, 3, d, prompt[d], fix_list[d]);
    }
}

void read_node_stresses(Reader& r, const RealColumn* stress)
{
    // A data file may end before this section; its echo is then that of an
    // empty node-stress section.
    if (!r.ok()) return;
    const bool stresses = !r.at_end();
    if (stresses) r.header("node stress");
    echo::text("\n\n");
    if (stresses && stress_read_flag) read_result_list(r, stress, 6, "stress for node: ", "node of the stress list");
}

int read_solid_body(TextFile& f, const SolidArrays& a, int corners)
{
    Reader r(f);
    echo_counts(" modes:", nmode, " dof:", dof);

    // Lists not reached because of a bad file stay closed and empty.
    for (int d = 0; d < 3; ++d) {
        *a.num_fix[d] = 0;
        a.fix[d][0] = -1;
    }
    *a.num_force = 0;
    a.force_list[0] = -1;

    if (r.header("material")) {
        echo::text("\n");
        for (int i = 0; i < nmat && r.ok(); ++i) {
            int m = 0;
            if (!r.index(m, nmat, "material number")) break;
            echo::text("material (");
            echo::d(m, 3);
            echo::text(") Emod, nu, density ");
            double v[3];
            if (!r.real(v[0], "Young's modulus") || !r.real(v[1], "Poisson's ratio") || !r.real(v[2], "density")) break;
            a.E[m] = v[0];
            a.nu[m] = v[1];
            a.rho[m] = v[2];
            for (double x : v) {
                echo::text(" ");
                echo::e(x, 7, 3);
            }
            echo::text(" \n");
        }
    }

    if (r.header("element")) {
        echo::text("\n");
        read_elements(r, numel, numel, corners, a.connect, a.el_matl);
    }

    if (r.header("node")) {
        echo::text("\n");
        read_coordinates(r, a.coord);
    }
    read_fixed_displacements(r, a.fix, a.num_fix, a.U);

    if (r.header("load")) {
        echo::text("\n\n");
        read_value_list(r, a.force_list, a.num_force, numnp, a.force, 3, 3,
                        "force vector for node: ", ListNames{"load list", "loaded node", "load"});
    }

    read_node_stresses(r, a.stress);
    return end_of_body(r);
}

int read_solid_tail(TextFile& f, const SolidTail& t)
{
    Reader r(f);
    if (r.header("principal stress"))
        read_result_list(r, t.principal_stress, 3, "principal stress for node: ", "node of the principal stress list");
    if (r.header("strain")) {
        echo::text("\n\n");
        read_result_list(r, t.strain, 6, "strain for node: ", "node of the strain list");
    }
    if (r.header("principal strain")) {
        echo::text("\n\n");
        read_result_list(r, t.principal_strain, 3, "principal strain for node: ", "node of the principal strain list");
    }
    if (!r.ok()) return 0;
    echo::text("\n\n");
    return 1;
}

std::string surface_name(const std::string& name)
{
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
        return 1;
    }
    Reader r(*f);
    f->read_line();
    echo::text("\n");
    int count = 0;
    int line = (f->skip_ws(), f->line());
    if (!r.integer(count, "number of surface elements")) return 0;
    if (count < 0 || count > numel) {
        r.fail_at(line, std::to_string(count) + " surface elements, where the model has " + std::to_string(numel) +
                            "; the file is not used");
        return 0;
    }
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
