/*
 * Turns the values of a model's quantities into band numbers for drawing. The first loop makes
 * each quantity's nine bounds, which the later passes read, so it must come first. Three passes
 * then write the bands by where they are kept: one per value, one per element corner from that
 * corner's own value, and one per element corner from a point that several corners may share.
 */
#include "common/colour_set.h"

#include <array>
#include <vector>

#include "common/bands.h"
#include "common/parallel.h"
#include "common/viewer_state.h"

namespace viewer {

namespace {

// A quantity that fails this test is left out of every pass: no scale is stored and its bands are
// not written.
bool has_scale(const Quantity& q)
{
    return q.min && q.max && q.values.valid();
}

}   // namespace

void colour_set(const Model& m, const Arrays& a, const int* connect)
{
    model_changed();
    const Geometry& g = m.geometry;
    const std::size_t nq = m.quantities.size();
    std::vector<std::array<double, 9>> bounds(nq);

    for (std::size_t i = 0; i < nq; ++i) {
        const Quantity& q = m.quantities[i];
        if (!has_scale(q)) continue;
        double del = 0;
        make_scale(*q.min, *q.max, del, bounds[i].data());
        if (q.del) *q.del = del;
        if (q.div.valid())
            for (int k = 0; k < 9; ++k) q.div.in(a).real(k) = bounds[i][k];
    }

    // Bands kept per value: one pass over the values.
    for (std::size_t i = 0; i < nq; ++i) {
        const Quantity& q = m.quantities[i];
        if (!has_scale(q)) continue;
        const BandKind k = q.bands.kind;
        // Corner bands are left to the passes below, which need the element and corner as well as
        // the value.
        if (k != BandKind::Dof && k != BandKind::Node && k != BandKind::Element) continue;
        const Field::At v = q.values.in(a), b = q.bands.field.in(a);
        // The count comes from how the values are kept, so the band field must have a record for
        // each of them.
        const long long n = value_records(q.values_kind, g);
        const double* d = bounds[i].data();
        parallel_for(n, [&](int, long long from, long long to) {
            for (long long r = from; r < to; ++r) b.integer(r) = band_of(v.real(r), d);
        });
    }

    // Bands of values per element corner: each corner from its own value.
    for (std::size_t i = 0; i < nq; ++i) {
        const Quantity& q = m.quantities[i];
        if (!has_scale(q) || q.bands.kind != BandKind::Corner || q.values_kind != ValueKind::Corner) continue;
        const Field::At v = q.values.in(a), b = q.bands.field.in(a);
        for (int e = 0; e < numel; ++e) {
            // corner_stride is in bytes, hence the char pointer. With 8 corners, corner 3 of
            // element 2 reads value 19 and lands 3 strides past the element's first band.
            char* record = reinterpret_cast<char*>(&b.integer(e));
            for (int c = 0; c < g.corners; ++c)
                *reinterpret_cast<int*>(record + c * q.bands.corner_stride) =
                    band_of(v.real(static_cast<long long>(g.corners) * e + c), bounds[i].data());
        }
    }

    // Bands kept per element corner: the corners that share a point share
    // its band, found once; the quantities of one band array are written in
    // one pass over its elements.
    std::vector<bool> done(nq, false);
    const long long points = static_cast<long long>(g.points_per_node) * numnp;
    for (std::size_t i = 0; i < nq; ++i) {
        const Quantity& first = m.quantities[i];
        if (done[i] || !has_scale(first) || first.bands.kind != BandKind::Corner ||
            first.values_kind == ValueKind::Corner)
            continue;
        std::vector<std::size_t> group;
        // Starting at i puts first in its own group, and done keeps the others from opening a
        // second one. Corner quantities 0 and 2 on one slot are both written in the pass for 0.
        for (std::size_t j = i; j < nq; ++j) {
            const Quantity& q = m.quantities[j];
            if (!done[j] && has_scale(q) && q.bands.kind == BandKind::Corner && q.values_kind != ValueKind::Corner &&
                q.bands.field.slot == first.bands.field.slot) {
                group.push_back(j);
                done[j] = true;
            }
        }
        std::vector<std::vector<int>> point_band(group.size(), std::vector<int>(static_cast<std::size_t>(points)));
        for (std::size_t gi = 0; gi < group.size(); ++gi) {
            const Field::At v = m.quantities[group[gi]].values.in(a);
            const double* d = bounds[group[gi]].data();
            std::vector<int>& out = point_band[gi];
            parallel_for(points, [&](int, long long from, long long to) {
                for (long long p = from; p < to; ++p) out[static_cast<std::size_t>(p)] = band_of(v.real(p), d);
            });
        }
        std::vector<Field::At> out;
        for (std::size_t j : group) out.push_back(m.quantities[j].bands.field.in(a));
        // One stride serves the whole group, so quantities that share a slot must agree on it.
        const std::size_t corner_stride = first.bands.corner_stride;
        parallel_for(numel, [&](int, long long from, long long to) {
            for (long long e = from; e < to; ++e) {
                const int* nodes = connect + static_cast<long long>(g.nodes_per_element) * e;
                for (int c = 0; c < g.corners; ++c) {
                    // The point number must be below points, since it indexes point_band.
                    const std::size_t p = static_cast<std::size_t>(m.point(nodes, c));
                    for (std::size_t gi = 0; gi < group.size(); ++gi) {
                        char* record = reinterpret_cast<char*>(&out[gi].integer(e));
                        *reinterpret_cast<int*>(record + c * corner_stride) = point_band[gi][p];
                    }
                }
            }
        });
    }
}

}   // namespace viewer
