// Which primitives of a frame can draw anything. A large model seen in a
// small window has many triangles that fall between the pixel centres, and
// many outline segments that lie behind faces already drawn; neither writes
// a pixel, so a frame need not hand them to GL. Every test here is
// conservative: a primitive is left out only when it surely draws nothing,
// so the picture stays the same to the pixel.
#ifndef KORVAT_COMMON_SIGHT_H
#define KORVAT_COMMON_SIGHT_H

#include <cstddef>
#include <functional>
#include <vector>

namespace viewer {

// The view of a frame: projection times modelview (column-major, as GL
// keeps matrices) and the viewport.
struct WindowView {
    double m[16];
    int x = 0, y = 0, width = 0, height = 0;
    double depth_near = 0.0, depth_far = 1.0;   // the depth range
};

// Where points land: window[4p] to window[4p + 2] the window x and y of
// point p in pixels from the viewport's corner and its depth (0 to 1), and
// window[4p + 3] 1 when it lies in front of the eye, 0 when it does not
// (then no primitive of it is left out). pos holds 3 floats a point.
void to_window(const WindowView& v, const float* pos, std::size_t points, std::vector<float>& window);

// What a frame draws of the primitives it keeps: piece(indices, count, lo,
// hi) for consecutive pieces of them, in their order; lo and hi the least
// and the greatest index of the piece.
using Piece = std::function<void(const unsigned* indices, std::size_t count, unsigned lo, unsigned hi)>;

// The triangles of idx (three vertex indices each; vertex v at the point
// point_of[v]) that may cover a pixel centre of the viewport. They are
// tested on the cores, and each piece goes to draw on this thread as soon
// as it is tested, while the later ones are. scratch holds the pieces.
// Returns how many triangles are kept.
std::size_t triangles_in_sight(const std::vector<float>& window, const unsigned* point_of,
                               const std::vector<unsigned>& idx, std::vector<unsigned>& scratch, const Piece& draw);

// The depth buffer of the viewport (row by row from the bottom, 0 to 1),
// with the deepest value of every 4 x 4 pixel tile.
class DepthMap {
public:
    // The depth buffer to fill, width x height, row by row from the bottom;
    // then set() finds the tiles.
    float* pixels(int width, int height);
    void set();
    // Gives its memory back.
    void clear();
    int width() const { return width_; }
    int height() const { return height_; }
    float at(int x, int y) const { return depth_[static_cast<std::size_t>(y) * width_ + x]; }
    // The deepest of the tile of pixels 4 tx to 4 tx + 3, 4 ty to 4 ty + 3.
    float tile(int tx, int ty) const { return tiles_[static_cast<std::size_t>(ty) * tiles_wide_ + tx]; }

private:
    std::vector<float> depth_, tiles_;
    int width_ = 0, height_ = 0, tiles_wide_ = 0;
};

// The segments of idx (two vertex indices each) of the given width that may
// pass a less-or-equal depth test against depth somewhere, tested and drawn
// as triangles_in_sight does. Returns how many are kept.
std::size_t segments_in_sight(const std::vector<float>& window, const unsigned* point_of, const DepthMap& depth,
                              float width, const std::vector<unsigned>& idx, std::vector<unsigned>& scratch,
                              const Piece& draw);

}   // namespace viewer

#endif
