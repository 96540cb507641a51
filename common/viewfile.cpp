/*
 * Derives the start view of a model from its extents, and writes and reads the text file that
 * carries the view and the result tables. The extents are gathered by extents_start(), then
 * extents_take() for each point, then extents_rescale() where wanted; one of the two view_from
 * functions turns them into axes, box, steps and start position, and needs absolute_max_U by then.
 * Results go into the shared viewer globals. The reader takes the view values in the order in
 * which vf_view_values() writes them. A failed read stops all later reading, while an unusable
 * value is only reported and the old one kept.
 */
#include "common/viewfile.h"

#include <cmath>
#include <cstring>

#include "common/numbers.h"
#include "common/viewer_state.h"

// Picks a power of ten that brings A to about 1 to 10: 250 gives 100, hence 2.5, and 0.05 gives
// 0.01, hence 5. The factor stays within 0.000001 and 100000, and zero or a negative A gives the
// smallest, so dividing by it is possible in every case.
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
    // The limits start crossed over, so that the first point taken replaces them all.
    init_right = init_top = init_near = -1e20;
    init_left = init_bottom = true_far = 1e20;
    // Not an extreme but a ceiling: view_from() lowers it to true_far when the model reaches
    // deeper, so the far side lies at -2 or below.
    init_far = -2.0;
}

// Both tests are made for each axis, without else, because the first point must become maximum and
// minimum at once. A NaN fails every comparison and changes nothing.
void extents_take(double x, double y, double z)
{
    if (x > init_right) init_right = x;
    if (x < init_left) init_left = x;
    if (y > init_top) init_top = y;
    if (y < init_bottom) init_bottom = y;
    if (z > init_near) init_near = z;
    if (z < true_far) true_far = z;
}

// f must not be zero. init_far is left out, so its -2 counts in units after rescaling.
void extents_rescale(double f)
{
    init_left /= f;
    init_right /= f;
    init_bottom /= f;
    init_top /= f;
    init_near /= f;
    true_far /= f;
}

namespace {

// The view of the extents; planar: the model lies in the x-y plane, its z
// axis is AxisLength_max to either side and carries no ticks.
void view_from(bool planar)
{
    if (init_far > true_far) init_far = true_far;

    AxisMax_x = 1.2 * init_right + 1;
    AxisMax_y = 1.2 * init_top + 1;
    AxisMin_x = 1.2 * init_left - 1;
    AxisMin_y = 1.2 * init_bottom - 1;
    if (!planar) {
        AxisMax_z = 1.2 * init_near + 1;
        AxisMin_z = 1.2 * true_far - 1;
    }
    // Makes each axis reach across zero when the model lies on one side of it. For x from -20 to
    // -10 the ends are -25 and -11, and the upper one becomes 2.5.
    if (AxisMax_x < 0) AxisMax_x = -0.1 * AxisMin_x;
    if (AxisMax_y < 0) AxisMax_y = -0.1 * AxisMin_y;
    if (!planar && AxisMax_z < 0) AxisMax_z = -0.1 * AxisMin_z;
    if (AxisMin_x > 0) AxisMin_x = -0.1 * AxisMax_x;
    if (AxisMin_y > 0) AxisMin_y = -0.1 * AxisMax_y;
    if (!planar && AxisMin_z > 0) AxisMin_z = -0.1 * AxisMax_z;

    IAxisMin_x = truncate_to_int(AxisMin_x);
    IAxisMin_y = truncate_to_int(AxisMin_y);
    AxisLength_x = truncate_to_int(AxisMax_x - AxisMin_x);
    AxisLength_y = truncate_to_int(AxisMax_y - AxisMin_y);
    if (planar) {
        // Set to zero so that a length left from an earlier model cannot win the search for the
        // longest axis below.
        AxisLength_z = 0;
    } else {
        IAxisMin_z = truncate_to_int(AxisMin_z);
        AxisLength_z = truncate_to_int(AxisMax_z - AxisMin_z);
    }

    AxisLength_max = AxisLength_x;
    if (AxisLength_y > AxisLength_max) AxisLength_max = AxisLength_y;
    if (AxisLength_z > AxisLength_max) AxisLength_max = AxisLength_z;

    // The last test that holds decides, as in rescale_factor(). It needs the full length, so it
    // must come before the cut to 5 percent: a length of 40 gives a step of 10 and then an
    // AxisLength_max of 2.
    AxisPoint_step = 0.1;
    if (AxisLength_max > 1) AxisPoint_step = 1.0;
    if (AxisLength_max > 10) AxisPoint_step = 10;
    if (AxisLength_max > 100) AxisPoint_step = 100;
    if (AxisLength_max > 1000) AxisPoint_step = 1000;
    if (AxisLength_max > 10000) AxisPoint_step = 10000;

    AxisLength_max *= 0.05;
    if (planar) {
        AxisMax_z = AxisLength_max;
        AxisMin_z = -AxisLength_max;
        IAxisMin_z = truncate_to_int(AxisMin_z);
    }

    // One step moves the largest displacement by half of AxisLength_max: with 2 and a displacement
    // of 0.5 the step is 2. The tiny addend keeps the division finite when nothing is displaced.
    amplify_step0 = 0.5 * AxisLength_max / (absolute_max_U + 1e-20);

    const double w = init_right - init_left;
    const double h = init_top - init_bottom;
    const double d = init_near - init_far;
    // A margin of a tenth on each side. near and far are z coordinates here, with near the larger
    // one.
    right = init_right + w / 10;
    left = init_left - w / 10;
    top = init_top + h / 10;
    bottom = init_bottom - h / 10;
    near = init_near + d / 10;
    far = init_far - d / 10;

    dim_max = right - left;
    if (top - bottom > dim_max) dim_max = top - bottom;

    // The box is a square built on the longer side, so the model is not distorted in a square
    // window. With x from 0 to 10 and y from 0 to 5, left is -1 and dim_max 12, so the box runs
    // from -2 to 12 in x and from -1.5 to 12.5 in y.
    ortho_right0 = left + dim_max + 1;
    ortho_left0 = left - 1;
    ortho_top0 = bottom + dim_max + 1;
    ortho_bottom0 = bottom - 1;
    restore_start_box();
    step_sizex = (right - left) / 20;
    step_sizey = (top - bottom) / 20;
    step_sizez = planar ? (step_sizex + step_sizey) / 5 : (near - far) / 5;

    left_right0 = -(left + right) / 2;
    up_down0 = -(top + bottom) / 2;
    // AxisLength_max is 5 percent of the longest axis by now, so 20 times it is that whole axis
    // length.
    in_out0 = far - 20 * AxisLength_max;
    restore_start_position();

    // Must follow the planar branch above, which sets AxisMax_z only there.
    cross_sec_left_right0 = AxisMax_x;
    cross_sec_up_down0 = AxisMax_y;
    cross_sec_in_out0 = AxisMax_z;
    restore_start_planes();

    mesh_width = 320;
    mesh_height = 320;
}

}   // namespace

void view_from_extents()
{
    view_from(false);
}

void view_from_plane_extents()
{
    view_from(true);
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

// No newline follows title, so the column heads continue its line unless title ends in one.
void vf_result_title(std::FILE* f, const char* title)
{
    std::fprintf(f, "\n%s", title);
    std::fprintf(f, "                        min       max         min           max\n");
}

// A label of up to 20 characters leaves at least one blank before the number, which the reader
// needs to tell them apart.
void vf_result_row(std::FILE* f, const char* label, int nmin, int nmax, double vmin, double vmax, const char* gap)
{
    std::fprintf(f, "%-21s%5d     %5d%s%14.6e %14.6e\n", label, nmin, nmax, gap, vmin, vmax);
}

void vf_element_row(std::FILE* f, const char* label, int emin, int pmin, int emax, int pmax, double vmin, double vmax)
{
    std::fprintf(f, "%-21s%5d %2d %5d %2d  %14.6e %14.6e\n", label, emin, pmin, emax, pmax, vmin, vmax);
}

// Heading and number lines alternate, and view_values() counts on that. The sixth number of the
// box is a fixed 1000, which the reader does not use.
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

// Reports the first failure only, since ok_ stays false from then on. It returns false so that a
// caller can return its result directly.
bool ViewFileReader::fail()
{
    if (ok_) {
        ok_ = false;
        std::printf("%s: line %d: %s\n", f_.name().c_str(), f_.error_line(), f_.error_text().c_str());
    }
    return false;
}

// Leaves ok_ alone, so reading goes on after the row. It only prints; keeping the old values is up
// to the caller.
void ViewFileReader::refuse(int line, const std::string& row, const char* why)
{
    std::printf("%s: line %d: %s refused (%s); the previous values are kept\n", f_.name().c_str(), line, row.c_str(),
                why);
}

// A line longer than 8191 characters takes more than one read and so counts as several.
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
    // Read into a local first, so v keeps its value when the read fails.
    int x;
    if (!f_.read_int(x)) return fail();
    v = x;
    return true;
}

// Any number, infinities and NaN included: the caller judges the row.
bool ViewFileReader::real(double& v)
{
    if (!ok_) return false;
    double x;
    if (!f_.read_any_double(x)) return fail();
    v = x;
    return true;
}

// Returns how many numbers were stored before the first failure; the entries after them are
// untouched.
int ViewFileReader::reals(double* v, int n)
{
    int got = 0;
    while (got < n && real(v[got])) ++got;
    return got;
}

namespace {

bool finite_within(double v, double limit)
{
    return std::isfinite(v) && std::fabs(v) <= limit;
}

// A word of the file as it may be printed: control and other bytes shown as '?'.
std::string printable(const std::string& s)
{
    std::string out;
    // The unsigned type matters: bytes from 128 up would be negative in a signed char. A two-byte
    // UTF-8 letter comes out as two question marks.
    for (unsigned char c : s) out += (c >= 32 && c < 127) ? static_cast<char>(c) : '?';
    return out;
}

const char* const kNotFinite = "not a finite number";
const char* const kNotInRange = "not a finite number in range";

}   // namespace

// words counts the blank-separated words of the label. The result is 2 for a full row, 1 when only
// vmin was read, and 0 when the row failed or was refused.
int ViewFileReader::row(int& nmin, int& nmax, double& vmin, double& vmax, int words)
{
    int* const numbers[2] = {&nmin, &nmax};
    return numbered_row(numbers, 2, vmin, vmax, words);
}

int ViewFileReader::element_row(int& emin, int& pmin, int& emax, int& pmax, double& vmin, double& vmax)
{
    int* const numbers[4] = {&emin, &pmin, &emax, &pmax};
    return numbered_row(numbers, 4, vmin, vmax, 2);
}

int ViewFileReader::numbered_row(int* const* numbers, int n, double& vmin, double& vmax, int words)
{
    if (!ok_) return 0;
    // The label: a word of up to 20 characters, then words of up to 5.
    std::string label, part;
    f_.skip_ws();
    // Taken after the white space, so that a refusal names the line of the label itself.
    const int line = f_.line();
    if (!f_.read_word(label, 20)) {
        fail();
        return 0;
    }
    for (int w = 1; w < words; ++w) {
        if (!f_.read_word(part, 5)) {
            fail();
            return 0;
        }
        label += " " + part;
    }
    // Holds at most four numbers, the most a caller passes. They are kept because the integers are
    // stored before the values behind them can be judged.
    int before[4];
    for (int i = 0; i < n; ++i) before[i] = *numbers[i];
    for (int i = 0; i < n; ++i)
        if (!integer(*numbers[i])) return 0;
    double v[2];
    const int got = reals(v, 2);
    for (int i = 0; i < got; ++i)
        if (!std::isfinite(v[i])) {
            for (int k = 0; k < n; ++k) *numbers[k] = before[k];
            refuse(line, printable(label), kNotFinite);
            return 0;
        }
    if (got >= 1) vmin = v[0];
    if (got >= 2) {
        vmax = v[1];
        f_.skip_ws();
    }
    return got;
}

int ViewFileReader::row_start()
{
    skip_ws();
    return f_.line();
}

void ViewFileReader::view_values()
{
    skip_lines(1);
    // right, left, top, bottom, near; the far value after them is not used.
    int line = row_start();
    double* const box[5] = {&ortho_right, &ortho_left, &ortho_top, &ortho_bottom, &near};
    // Filled with the current values, so that a row that breaks off is judged as a whole: a new
    // right and left are checked together with the present top and bottom.
    double b[6] = {ortho_right, ortho_left, ortho_top, ortho_bottom, near, 0};
    int got = reals(b, 6);
    if (got > 0) {
        bool sane = true;
        for (int i = 0; i < 5; ++i) sane = sane && finite_within(b[i], kViewLimit);
        if (!sane)
            refuse(line, "orthographic box", kNotInRange);
        else if (!(b[0] > b[1] && b[2] > b[3]))
            refuse(line, "orthographic box", "right not above left or top not above bottom");
        else
            for (int i = 0; i < got && i < 5; ++i) *box[i] = b[i];
    }
    // Passes the end of the number line first; otherwise the line skipped next would be the rest
    // of this one and not the heading.
    skip_ws();
    skip_lines(1);

    line = row_start();
    int size[2] = {mesh_width, mesh_height};
    // Counts the numbers read; one that is missing keeps the current size in the check below.
    got = integer(size[0]) ? (integer(size[1]) ? 2 : 1) : 0;
    if (got > 0) {
        if (size[0] < 1 || size[0] > kMeshLimit || size[1] < 1 || size[1] > kMeshLimit) {
            refuse(line, "mesh width and height", "not a whole number from 1 to 65535");
        } else {
            mesh_width = size[0];
            mesh_height = size[1];
        }
    }
    skip_ws();
    skip_lines(1);

    line = row_start();
    double* const step[3] = {&step_sizex, &step_sizey, &step_sizez};
    double s[3];
    got = reals(s, 3);
    bool sane = true;
    for (int i = 0; i < got; ++i) sane = sane && finite_within(s[i], kViewLimit);
    if (!sane)
        refuse(line, "step sizes", kNotInRange);
    else
        for (int i = 0; i < got; ++i) *step[i] = s[i];
    skip_ws();
    skip_lines(1);

    line = row_start();
    double a;
    if (real(a)) {
        // The product bounds the displacement after amplification, so absolute_max_U must be known
        // before the file is read.
        if (std::isfinite(a) && a >= 0 && a <= kAmplifyLimit && a * absolute_max_U <= kViewLimit)
            amplify_step0 = a;
        else
            refuse(line, "amplification size", kNotInRange);
    }
    skip_ws();
}

void vf_open_failed(const char* file, const char* how)
{
    std::printf("%s: cannot open the view file for %s\n", file, how);
}
