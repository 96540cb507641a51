#include "common/solid_body.h"

#include "common/body.h"
#include "common/echo.h"
#include "common/viewer_state.h"

namespace viewer {

int read_solid_body(TextFile& f, const SolidArrays& a, int corners)
{
    Body b;
    b.material_text = ") Emod, nu, density ";
    b.material_values = 3;
    b.material_names[0] = "Young's modulus";
    b.material_names[1] = "Poisson's ratio";
    b.material_names[2] = "density";
    b.material[0] = a.E;
    b.material[1] = a.nu;
    b.material[2] = a.rho;
    b.material_end = " \n";
    b.corners = corners;
    b.connect = a.connect;
    b.el_matl = a.el_matl;
    b.dims = 3;
    b.coord = a.coord;
    static const char* const fix_header[3] = {"prescribed x displacement", "prescribed y displacement",
                                              "prescribed z displacement"};
    static const char* const fix_list[3] = {"prescribed x list", "prescribed y list", "prescribed z list"};
    static const char* const prompt[3] = {
        "node (%4d) has an x prescribed displacement of: ",
        "node (%4d) has an y prescribed displacement of: ",
        "node (%4d) has an z prescribed displacement of: ",
    };
    b.lists = 3;
    for (int d = 0; d < 3; ++d)
        b.fix[d] = PrescribedList{fix_header[d], fix_list[d], prompt[d], a.fix[d], a.num_fix[d]};
    b.U = a.U;
    b.dof_per_node = 3;
    b.force_list = a.force_list;
    b.num_force = a.num_force;
    b.force = a.force;
    b.result_header = "node stress";
    b.result_list = "node of the stress list";
    b.result_label = "stress for node: ";
    b.results = 6;
    for (int c = 0; c < 6; ++c) b.result[c] = a.stress[c];
    return read_body(f, b);
}

int read_solid_tail(TextFile& f, const SolidTail& t)
{
    ResultSection s[3];
    s[0] = {"principal stress", "principal stress for node: ", "node of the principal stress list", 3, {}};
    s[1] = {"strain", "strain for node: ", "node of the strain list", 6, {}};
    s[2] = {"principal strain", "principal strain for node: ", "node of the principal strain list", 3, {}};
    for (int c = 0; c < 3; ++c) {
        s[0].columns[c] = t.principal_stress[c];
        s[2].columns[c] = t.principal_strain[c];
    }
    for (int c = 0; c < 6; ++c) s[1].columns[c] = t.strain[c];
    return read_result_sections(f, s, 3);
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
