#include "common/solid_body.h"

#include "common/echo.h"
#include "common/viewer_state.h"

namespace viewer {

int read_solid_body(TextFile& f, const SolidArrays& a, int corners)
{
    Reader r(f);
    echo_counts();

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
        read_coordinates(r, numnp, a.coord, [](double v) {
            echo::e(v, 9, 6);
            echo::text(" ");
        });
    }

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
        read_prescribed(r, a.fix[d], a.num_fix[d], a.U, 3, d, prompt[d], fix_list[d]);
    }

    if (r.header("load")) {
        echo::text("\n\n");
        read_value_list(r, a.force_list, a.num_force, numnp, a.force, 3, 3,
                        "force vector for node: ", ListNames{"load list", "loaded node", "load"});
    }

    read_node_stresses(r, a.stress, 6, numnp);
    if (!r.ok()) return 0;
    echo::text("\n\n");
    echo::text("\n\n");
    return 1;
}

int read_solid_tail(TextFile& f, const SolidTail& t)
{
    return read_result_tail(f, ResultTail{t.principal_stress, 3, t.strain, 6, t.principal_strain, 3, numnp});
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
