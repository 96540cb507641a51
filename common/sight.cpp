#include "common/sight.h"

#include <algorithm>
#include <cmath>

#include "common/parallel.h"

namespace viewer {

namespace {

// How far (in pixels) a position computed here may lie from the one GL
// rasterises: GL works in single precision and snaps to a fine grid.
constexpr double kSlack = 1.0 / 32.0;

// The primitives of idx (Corners vertex indices each) for which hidden,
// given their corners' window places, is false: tested in parts on the
// cores, each part drawn on this thread as soon as it is tested, in order.
// Returns how many are kept.
template <int Corners, class Hidden>
std::size_t keep_in_sight(const std::vector<float>& window, const unsigned* point_of, const std::vector<unsigned>& idx,
                          std::vector<unsigned>& scratch, const Piece& draw, Hidden&& hidden)
{
    const long long n = static_cast<long long>(idx.size() / Corners);
    scratch.resize(idx.size());
    struct Part {
        std::size_t kept = 0;
        unsigned lo = ~0u, hi = 0;
    };
    // As many parts as threads: each drawing call sets up the range of
    // vertices it reads, given with it.
    std::vector<Part> parts(static_cast<std::size_t>(parallel_parts(n)));
    std::size_t kept = 0;
    parallel_in_order(
        n,
        [&](int part, long long b, long long e) {
            Part& p = parts[static_cast<std::size_t>(part)];
            unsigned* at = scratch.data() + Corners * static_cast<std::size_t>(b);
            for (long long i = b; i < e; ++i) {
                const unsigned* v = &idx[Corners * static_cast<std::size_t>(i)];
                const float* w[Corners];
                bool placed = true;
                for (int c = 0; c < Corners; ++c) {
                    w[c] = &window[4 * static_cast<std::size_t>(point_of[v[c]])];
                    placed = placed && w[c][3] != 0;
                }
                if (placed && hidden(w)) continue;
                for (int c = 0; c < Corners; ++c) {
                    at[c] = v[c];
                    p.lo = std::min(p.lo, v[c]);
                    p.hi = std::max(p.hi, v[c]);
                }
                at += Corners;
                p.kept += Corners;
            }
        },
        [&](int part, long long b, long long) {
            const Part& p = parts[static_cast<std::size_t>(part)];
            if (p.kept) draw(scratch.data() + Corners * static_cast<std::size_t>(b), p.kept, p.lo, p.hi);
            kept += p.kept;
        });
    return kept / Corners;
}

}   // namespace

void to_window(const WindowView& v, const float* pos, std::size_t points, std::vector<float>& window)
{
    window.resize(4 * points);
    const double* m = v.m;
    parallel_for(static_cast<long long>(points), [&](int, long long b, long long e) {
        for (long long i = b; i < e; ++i) {
            const float* p = pos + 3 * i;
            double c[4];
            for (int r = 0; r < 4; ++r) c[r] = m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r];
            float* w = &window[static_cast<std::size_t>(4 * i)];
            const double x = (c[0] / c[3] + 1.0) * 0.5 * v.width, y = (c[1] / c[3] + 1.0) * 0.5 * v.height;
            const double z = v.depth_near + (v.depth_far - v.depth_near) * (c[2] / c[3] + 1.0) * 0.5;
            // Behind the eye, on it, or so far out that single precision
            // loses the pixel: such a vertex keeps its primitives.
            const bool ok = c[3] > 1e-12 && std::fabs(x) < 1e6 && std::fabs(y) < 1e6 && std::isfinite(z);
            w[0] = static_cast<float>(ok ? x : 0.0);
            w[1] = static_cast<float>(ok ? y : 0.0);
            w[2] = static_cast<float>(ok ? z : 0.0);
            w[3] = ok ? 1.0f : 0.0f;
        }
    });
}

namespace {

// Whether the triangle a, b, c (window x, y) surely covers no pixel centre.
bool covers_no_centre(const float* a, const float* b, const float* c)
{
    const double x0 = std::min({a[0], b[0], c[0]}) - kSlack, x1 = std::max({a[0], b[0], c[0]}) + kSlack;
    const double y0 = std::min({a[1], b[1], c[1]}) - kSlack, y1 = std::max({a[1], b[1], c[1]}) + kSlack;
    // The centres i + 0.5 within the box.
    const double i0 = std::ceil(x0 - 0.5), i1 = std::floor(x1 - 0.5);
    const double j0 = std::ceil(y0 - 0.5), j1 = std::floor(y1 - 0.5);
    if (i0 > i1 || j0 > j1) return true;
    if ((i1 - i0 + 1) * (j1 - j0 + 1) > 4) return false;
    // A few centres in the box: each must lie clearly outside an edge. A
    // sliver too thin to know its turning sense is kept.
    const double p[3][2] = {{a[0], a[1]}, {b[0], b[1]}, {c[0], c[1]}};
    const double area2 = (p[1][0] - p[0][0]) * (p[2][1] - p[0][1]) - (p[1][1] - p[0][1]) * (p[2][0] - p[0][0]);
    if (!(std::fabs(area2) > 1e-3)) return false;
    const double sense = area2 > 0 ? 1.0 : -1.0;
    for (double j = j0; j <= j1; ++j)
        for (double i = i0; i <= i1; ++i) {
            const double cx = i + 0.5, cy = j + 0.5;
            bool outside = false;
            for (int k = 0; k < 3 && !outside; ++k) {
                const double* u = p[k];
                const double* w = p[(k + 1) % 3];
                const double ex = w[0] - u[0], ey = w[1] - u[1];
                const double side = sense * (ex * (cy - u[1]) - ey * (cx - u[0]));
                outside = side < -kSlack * std::sqrt(ex * ex + ey * ey);
            }
            if (!outside) return false;
        }
    return true;
}

}   // namespace

std::size_t triangles_in_sight(const std::vector<float>& window, const unsigned* point_of,
                               const std::vector<unsigned>& idx, std::vector<unsigned>& scratch, const Piece& draw)
{
    return keep_in_sight<3>(window, point_of, idx, scratch, draw,
                            [](const float* const* w) { return covers_no_centre(w[0], w[1], w[2]); });
}

float* DepthMap::pixels(int width, int height)
{
    // Kept from frame to frame: a frame of the same size takes no memory.
    depth_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    width_ = width;
    height_ = height;
    return depth_.data();
}

void DepthMap::clear()
{
    std::vector<float>().swap(depth_);
    std::vector<float>().swap(tiles_);
    width_ = height_ = tiles_wide_ = 0;
}

void DepthMap::set()
{
    const int width = width_, height = height_;
    tiles_wide_ = (width + 3) / 4;
    const int tiles_high = (height + 3) / 4;
    tiles_.assign(static_cast<std::size_t>(tiles_wide_) * static_cast<std::size_t>(tiles_high), 0.0f);
    for (int y = 0; y < height; ++y) {
        const float* row = &depth_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
        float* t = &tiles_[static_cast<std::size_t>(y / 4) * static_cast<std::size_t>(tiles_wide_)];
        for (int x = 0; x < width; ++x) t[x / 4] = std::max(t[x / 4], row[x]);
    }
}

namespace {

// Whether segment a-b of the given width fails a less-or-equal depth test
// against the map at every pixel it can reach.
bool hidden_segment(const float* a, const float* b, const DepthMap& depth, double width)
{
    // Along its major axis the segment's depth runs at a constant rate, on
    // past its ends. Its pixels lie within half its width of it (a
    // rectangle's corner across a diagonal, and a pixel's half) across that
    // axis, and a pixel beyond its ends. GL may interpolate the depth along
    // the segment's direction rather than its major axis: off the segment
    // by d that differs by at most half the rate times d.
    const int along = std::fabs(a[0] - b[0]) >= std::fabs(a[1] - b[1]) ? 0 : 1, across = 1 - along;
    const double run = static_cast<double>(b[along]) - a[along];
    if (!(std::fabs(run) > 1e-6)) return false;
    const double side = width / 2.0 * std::sqrt(2.0) + 0.5, past = 1.0;
    const double slope = (static_cast<double>(b[2]) - a[2]) / run;
    const double drift = (static_cast<double>(b[across]) - a[across]) / run;
    const double z0 =
        a[2] - std::fabs(slope) * (0.5 * side + 0.5) - 1e-4 * std::fabs(static_cast<double>(b[2]) - a[2]) - 4e-6;
    const double lo = std::min(a[along], b[along]) - past, hi = std::max(a[along], b[along]) + past;
    const double m0 = std::min(a[across], b[across]) - side, m1 = std::max(a[across], b[across]) + side;
    // The box of those pixels; within the map, or the segment may reach
    // pixels the map does not hold.
    int box[2][2];
    box[along][0] = static_cast<int>(std::floor(lo - 0.5));
    box[along][1] = static_cast<int>(std::floor(hi - 0.5)) + 1;
    box[across][0] = static_cast<int>(std::floor(m0 - 0.5));
    box[across][1] = static_cast<int>(std::floor(m1 - 0.5)) + 1;
    if (box[0][0] < 0 || box[1][0] < 0 || box[0][1] >= depth.width() || box[1][1] >= depth.height()) return false;
    auto bound = [&](double c) { return z0 + slope * (c - a[along]); };
    auto at = [&](int major, int minor) { return along == 0 ? depth.at(major, minor) : depth.at(minor, major); };
    // A segment in sight is usually so under its middle.
    const double mid[2] = {(static_cast<double>(a[0]) + b[0]) / 2, (static_cast<double>(a[1]) + b[1]) / 2};
    const int mid_major = static_cast<int>(mid[along]), mid_minor = static_cast<int>(mid[across]);
    if (!(at(mid_major, mid_minor) < bound(mid_major + 0.5))) return false;
    // Whole tiles deeper than the segment's least depth over them.
    bool tiles = true;
    for (int ty = box[1][0] / 4; ty <= box[1][1] / 4 && tiles; ++ty)
        for (int tx = box[0][0] / 4; tx <= box[0][1] / 4; ++tx) {
            const int first = std::max(box[along][0], 4 * (along == 0 ? tx : ty));
            const int last = std::min(box[along][1], 4 * (along == 0 ? tx : ty) + 3);
            if (!(depth.tile(tx, ty) < std::min(bound(first + 0.5), bound(last + 0.5)))) {
                tiles = false;
                break;
            }
        }
    if (tiles) return true;
    // Else each pixel the segment can reach, column by column along it.
    for (int major = box[along][0]; major <= box[along][1]; ++major) {
        const double c = major + 0.5;
        if (c < lo || c > hi) continue;
        const double line_across = a[across] + drift * (c - a[along]);
        const int first = std::max(box[across][0], static_cast<int>(std::ceil(line_across - side - 0.5)));
        const int last = std::min(box[across][1], static_cast<int>(std::floor(line_across + side - 0.5)));
        const double z = bound(c);
        for (int minor = first; minor <= last; ++minor)
            if (!(at(major, minor) < z)) return false;
    }
    return true;
}

}   // namespace

std::size_t segments_in_sight(const std::vector<float>& window, const unsigned* point_of, const DepthMap& depth,
                              float width, const std::vector<unsigned>& idx, std::vector<unsigned>& scratch,
                              const Piece& draw)
{
    return keep_in_sight<2>(window, point_of, idx, scratch, draw,
                            [&](const float* const* w) { return hidden_segment(w[0], w[1], depth, width); });
}

}   // namespace viewer
