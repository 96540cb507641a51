// The view file every viewer writes at each load and reads back on request:
// its common skeleton (the displacement rows, the result rows, and the view
// values at its end), and the parameter step's derivation of the view from
// the model's extents.
#ifndef KORVAT_COMMON_VIEWFILE_H
#define KORVAT_COMMON_VIEWFILE_H

#include <cstdio>
#include <string>

#include "common/textfile.h"

// The rescale factor for a model whose largest coordinate magnitude is A:
// a power of ten from 1e-6 to 1e5.
double rescale_factor(double A);
// True when coordinates must be divided by the factor (it is not 1).
inline bool rescale_needed(double f)
{
    return f > 1.01 || f < 0.99;
}

// Start values of the extents: every maximum -1e20, every minimum 1e20,
// init_far -2.0.
void extents_start();
// Takes node point (x, y, z) into the extents.
void extents_take(double x, double y, double z);
// Divides the six extents by f (init_far stays).
void extents_rescale(double f);

// From the extents (already rescaled) and absolute_max_U: the axes, the tick
// step, AxisLength_max, amplify_step0, the box, the orthographic start box,
// the step sizes, the start translation, the cross-section start positions
// and the mesh window size. init_far is first lowered to true_far.
void view_from_extents();
// The same for a model in the x-y plane (init_near, init_far and true_far
// 0): the axes and the box from x and y, a z axis of AxisLength_max to
// either side without ticks (AxisLength_z 0), step_sizez from the x and y
// steps.
void view_from_plane_extents();

// ---- Writing ----
// Lines 1 and 2: the title of the displacement table.
void vf_disp_title(std::FILE* f);
// A row of the node table: the label filled to 23 characters, the nodes,
// the bounds (displacements already multiplied back by coord_rescale).
void vf_disp_row(std::FILE* f, const char* label, int nmin, int nmax, double vmin, double vmax);
// The blank line and the two title lines of a result table.
void vf_result_title(std::FILE* f, const char* title);
// A result row: the label filled to 21 characters, the nodes and the bounds.
// gap is the text between the second node and the first bound.
void vf_result_row(std::FILE* f, const char* label, int nmin, int nmax, double vmin, double vmax,
                   const char* gap = "   ");
// A result row of elements: the label filled to 21 characters, the element
// and result point of the minimum and of the maximum, the bounds.
void vf_element_row(std::FILE* f, const char* label, int emin, int pmin, int emax, int pmax, double vmin, double vmax);
// The view values at the end of the file (its last eight lines).
void vf_view_values(std::FILE* f);

// ---- Reading back ----
// Reads a view file row by row. At the first thing that cannot be read one
// line names the file, the line and what was found, and the rest keeps its
// value. A row that is read but would make the view unusable (a number that
// is not finite, or not in a sane range) is refused: one line names the
// file, the line and the row, every value of the row keeps its previous
// value, and reading goes on with the next row.
class ViewFileReader {
public:
    explicit ViewFileReader(TextFile& f) : f_(f) {}
    // False once something could not be read (refused rows do not count).
    bool ok() const { return ok_; }
    void skip_lines(int n);
    void skip_ws();
    // "%20s %5s <spaces>%d %d <spaces>%lf %lf\n" (a label of `words` words, the
    // first up to 20 characters, the others up to 5): returns how many of the
    // two bounds were taken (0, 1 or 2). A row with a bound that is not finite
    // is refused and gives 0, with nmin, nmax, vmin and vmax as they were.
    int row(int& nmin, int& nmax, double& vmin, double& vmax, int words = 2);
    // The same with four numbers before the bounds ("%d %d %d %d": the
    // element and point of the minimum, of the maximum).
    int element_row(int& emin, int& pmin, int& emax, int& pmax, double& vmin, double& vmax);
    // The view values of vf_view_values, each row kept when it cannot be
    // read or is refused: the orthographic box and near (finite, within
    // kViewLimit, right above left and top above bottom), the mesh width and
    // height (1 to kMeshLimit), the step sizes (finite, within kViewLimit)
    // and the amplification size (0 to kAmplifyLimit, and at most kViewLimit
    // times absolute_max_U, so that one step moves no node beyond the view).
    void view_values();

    // Largest magnitude of a view value, in display units.
    static constexpr double kViewLimit = 1e12;
    // Largest mesh window side (a screenshot's header holds 16 bits).
    static constexpr int kMeshLimit = 65535;
    // Largest amplification size: above all the parameter step derives.
    static constexpr double kAmplifyLimit = 1e30;

private:
    bool integer(int& v);
    bool real(double& v);
    // A row of n numbers before its two bounds.
    int numbered_row(int* const* numbers, int n, double& vmin, double& vmax, int words);
    // Reads up to n reals of one row into v; returns how many were read.
    int reals(double* v, int n);
    // Skips to the next row; the line it starts on.
    int row_start();
    bool fail();
    void refuse(int line, const std::string& row, const char* why);
    TextFile& f_;
    bool ok_ = true;
};

// One printed line "FILE: cannot open ..." when the view file fails to open.
void vf_open_failed(const char* file, const char* how);

#endif
