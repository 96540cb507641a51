#include "common/viewfile.h"

#include <cmath>
#include <cstring>

#include "common/numbers.h"
#include "common/viewer_state.h"

double rescale_factor(double A)
{
    // Each test on its own: the last one that holds decides.
    double f = 1.0;
    if (A > 10) f = 10;
    if (A > 100) f = 100;
    if (A > 1000) f = 1000;
    if (A > 10000) f = 10000;
    if (A > 100000) f = 100000;
    if (A < 1) f = 0.1;
    if (A < 0.1) f = 0.01;
    if (A < 0.01) f = 0.001;
    if (A < 0.001) f = 0.0001;
    if (A < 0.0001) f = 0.00001;
    if (A < 0.00001) f = 0.000001;
    return f;
}

void extents_start()
{
    init_right = init_top = init_near = -1e20;
    init_left = init_bottom = true_far = 1e20;
    init_far = -2.0;
}

void extents_take(double x, double y, double z)
{
    if (x > init_right) init_right = x;
    if (x < init_left) init_left = x;
    if (y > init_top) init_top = y;
    if (y < init_bottom) init_bottom = y;
    if (z > init_near) init_near = z;
    if (z < true_far) true_far = z;
}

void extents_rescale(double f)
{
    init_left /= f;
    init_right /= f;
    init_bottom /= f;
    init_top /= f;
    init_near /= f;
    true_far /= f;
}

void view_from_extents()
{
    if (init_far > true_far) init_far = true_far;

    AxisMax_x = 1.2 * init_right + 1;
    AxisMax_y = 1.2 * init_top + 1;
    AxisMax_z = 1.2 * init_near + 1;
    AxisMin_x = 1.2 * init_left - 1;
    AxisMin_y = 1.2 * init_bottom - 1;
    AxisMin_z = 1.2 * true_far - 1;
    if (AxisMax_x < 0) AxisMax_x = -0.1 * AxisMin_x;
    if (AxisMax_y < 0) AxisMax_y = -0.1 * AxisMin_y;
    if (AxisMax_z < 0) AxisMax_z = -0.1 * AxisMin_z;
    if (AxisMin_x > 0) AxisMin_x = -0.1 * AxisMax_x;
    if (AxisMin_y > 0) AxisMin_y = -0.1 * AxisMax_y;
    if (AxisMin_z > 0) AxisMin_z = -0.1 * AxisMax_z;

    IAxisMin_x = truncate_to_int(AxisMin_x);
    IAxisMin_y = truncate_to_int(AxisMin_y);
    IAxisMin_z = truncate_to_int(AxisMin_z);
    AxisLength_x = truncate_to_int(AxisMax_x - AxisMin_x);
    AxisLength_y = truncate_to_int(AxisMax_y - AxisMin_y);
    AxisLength_z = truncate_to_int(AxisMax_z - AxisMin_z);

    AxisLength_max = AxisLength_x;
    if (AxisLength_y > AxisLength_max) AxisLength_max = AxisLength_y;
    if (AxisLength_z > AxisLength_max) AxisLength_max = AxisLength_z;

    AxisPoint_step = 0.1;
    if (AxisLength_max > 1) AxisPoint_step = 1.0;
    if (AxisLength_max > 10) AxisPoint_step = 10;
    if (AxisLength_max > 100) AxisPoint_step = 100;
    if (AxisLength_max > 1000) AxisPoint_step = 1000;
    if (AxisLength_max > 10000) AxisPoint_step = 10000;

    AxisLength_max *= 0.05;

    amplify_step0 = 0.5 * AxisLength_max / (absolute_max_U + 1e-20);

    const double w = init_right - init_left;
    const double h = init_top - init_bottom;
    const double d = init_near - init_far;
    right = init_right + w / 10;
    left = init_left - w / 10;
    top = init_top + h / 10;
    bottom = init_bottom - h / 10;
    near = init_near + d / 10;
    far = init_far - d / 10;

    dim_max = right - left;
    if (top - bottom > dim_max) dim_max = top - bottom;

    ortho_right0 = left + dim_max + 1;
    ortho_left0 = left - 1;
    ortho_top0 = bottom + dim_max + 1;
    ortho_bottom0 = bottom - 1;
    ortho_right = ortho_right0;
    ortho_left = ortho_left0;
    ortho_top = ortho_top0;
    ortho_bottom = ortho_bottom0;
    step_sizex = (right - left) / 20;
    step_sizey = (top - bottom) / 20;
    step_sizez = (near - far) / 5;

    left_right0 = -(left + right) / 2;
    up_down0 = -(top + bottom) / 2;
    in_out0 = far - 20 * AxisLength_max;
    left_right = left_right0;
    up_down = up_down0;
    in_out = in_out0;

    cross_sec_left_right0 = AxisMax_x;
    cross_sec_up_down0 = AxisMax_y;
    cross_sec_in_out0 = AxisMax_z;
    cross_sec_left_right = cross_sec_left_right0;
    cross_sec_up_down = cross_sec_up_down0;
    cross_sec_in_out = cross_sec_in_out0;

    mesh_width = 320;
    mesh_height = 320;
}

void vf_disp_title(std::FILE* f)
{
    std::fprintf(f, "                            node\n");
    std::fprintf(f, "                          min  max       min            max\n");
}

void vf_disp_row(std::FILE* f, const char* label, int nmin, int nmax, double vmin, double vmax)
{
    std::fprintf(f, "%-23s%5d %5d   %14.6e %14.6e\n", label, nmin, nmax, vmin, vmax);
}

void vf_result_title(std::FILE* f, const char* title)
{
    std::fprintf(f, "\n%s", title);
    std::fprintf(f, "                        min       max         min           max\n");
}

void vf_result_row(std::FILE* f, const char* label, int nmin, int nmax, double vmin, double vmax, const char* gap)
{
    std::fprintf(f, "%-21s%5d     %5d%s%14.6e %14.6e\n", label, nmin, nmax, gap, vmin, vmax);
}

void vf_view_values(std::FILE* f)
{
    std::fprintf(f, "Orthographic viewport parameters(right, left, top, bootom, near, far)\n ");
    std::fprintf(f, "%14.6e %14.6e %14.6e %14.6e %14.6e %14.6e\n", ortho_right, ortho_left, ortho_top, ortho_bottom,
                 near, 1000.0);
    std::fprintf(f, "Perspective viewport parameters( mesh width and height)\n ");
    std::fprintf(f, "%6d %6d\n", mesh_width, mesh_height);
    std::fprintf(f, "Step sizes in x, y, z\n ");
    std::fprintf(f, "%14.6e %14.6e %14.6e\n", step_sizex, step_sizey, step_sizez);
    std::fprintf(f, "Amplification size\n ");
    std::fprintf(f, "%14.6e\n", amplify_step0);
}

bool ViewFileReader::fail()
{
    if (ok_) {
        ok_ = false;
        std::printf("%s: line %d: %s\n", f_.name().c_str(), f_.error_line(), f_.error_text().c_str());
    }
    return false;
}

void ViewFileReader::skip_lines(int n)
{
    for (int i = 0; i < n && ok_; ++i)
        if (!f_.read_line()) fail();
}

void ViewFileReader::skip_ws()
{
    if (ok_) f_.skip_ws();
}

bool ViewFileReader::integer(int& v)
{
    if (!ok_) return false;
    int x;
    if (!f_.read_int(x)) return fail();
    v = x;
    return true;
}

bool ViewFileReader::real(double& v)
{
    if (!ok_) return false;
    double x;
    if (!f_.read_double(x)) return fail();
    v = x;
    return true;
}

int ViewFileReader::row(int& nmin, int& nmax, double& vmin, double& vmax)
{
    if (!ok_) return 0;
    std::string word;
    if (!f_.read_word(word, 20) || !f_.read_word(word, 5)) {
        fail();
        return 0;
    }
    if (!integer(nmin) || !integer(nmax)) return 0;
    if (!real(vmin)) return 0;
    if (!real(vmax)) return 1;
    f_.skip_ws();
    return 2;
}

void ViewFileReader::view_values()
{
    skip_lines(1);
    double fdum = 0;
    (void)(real(ortho_right) && real(ortho_left) && real(ortho_top) && real(ortho_bottom) && real(near) && real(fdum));
    skip_ws();
    skip_lines(1);
    (void)(integer(mesh_width) && integer(mesh_height));
    skip_ws();
    skip_lines(1);
    (void)(real(step_sizex) && real(step_sizey) && real(step_sizez));
    skip_ws();
    skip_lines(1);
    real(amplify_step0);
    skip_ws();
}

void vf_open_failed(const char* file, const char* how)
{
    std::printf("%s: cannot open the view file for %s\n", file, how);
}
