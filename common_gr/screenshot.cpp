// Screenshots of the current window: "Screen.tga" (uncompressed true-colour
// TGA) and "Screen.ppm" (binary PPM), each replaced whole: a reader never
// sees half a picture, and a link under the name is replaced, not followed.
// A picture that cannot be written is named in one line with the reason;
// the earlier one stays, and the viewer goes on.
#include "common_gr/common_gr.h"

#include <cstddef>
#include <cstdio>
#include <vector>

#include "common/replace_file.h"
#include "common_gr/glut_seam.h"

namespace {

// The requested size, kept within the real window: the size comes from the
// viewer state (and the view file), the pixel buffer is sized by it.
void clamp_to_window(int& width, int& height)
{
    const int ww = window_width();
    const int wh = window_height();
    if (width > ww) width = ww;
    if (height > wh) height = wh;
    if (width < 0) width = 0;
    if (height < 0) height = 0;
}

// Reads width x height pixels from the lower-left corner of the current
// window's read buffer, rows bottom first, tightly packed.
std::vector<unsigned char> read_pixels(int width, int height, GLenum format, std::size_t per_pixel)
{
    std::vector<unsigned char> pixels(per_pixel * static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (pixels.empty()) return pixels;
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadPixels(0, 0, width, height, format, GL_UNSIGNED_BYTE, pixels.data());
    glPopClientAttrib();
    return pixels;
}

}   // namespace

void ScreenShot(int width, int height)
{
    clamp_to_window(width, height);
    // Width and height are 16-bit fields of the header.
    if (width > 65535) width = 65535;
    if (height > 65535) height = 65535;
    const int W = width - width % 4;
    const int H = height - height % 4;

    const std::vector<unsigned char> pixels = read_pixels(W, H, GL_BGR, 3);

    ReplacingFile file("Screen.tga");
    if (!file) {
        file.report_failure();
        return;
    }
    std::FILE* out = file.get();
    const unsigned char header[18] = {
        0,
        0,
        2,   // no identifier, no colour map, true colour
        0,
        0,
        0,
        0,
        0,   // colour map fields (none)
        0,
        0,
        0,
        0,   // x and y origin
        static_cast<unsigned char>(W % 256),
        static_cast<unsigned char>(W / 256),
        static_cast<unsigned char>(H % 256),
        static_cast<unsigned char>(H / 256),
        24,   // bits per pixel
        0,   // bottom row first, no alpha
    };
    std::fwrite(header, 1, sizeof header, out);
    if (!pixels.empty()) std::fwrite(pixels.data(), 1, pixels.size(), out);
    if (!file.commit()) file.report_failure();
}

void ScreenShot_ppm(int width, int height)
{
    clamp_to_window(width, height);
    const std::vector<unsigned char> pixels = read_pixels(width, height, GL_RGBA, 4);

    ReplacingFile file("Screen.ppm");
    if (!file) {
        file.report_failure();
        return;
    }
    std::FILE* out = file.get();
    std::fprintf(out, "P6\n");
    std::fprintf(out, "# KORVAT screenshot\n");
    std::fprintf(out, "%i %i\n", width, height);
    std::fprintf(out, "255\n");
    // PPM rows run top first; the alpha byte is dropped.
    std::vector<unsigned char> row(3 * static_cast<std::size_t>(width));
    for (int r = height - 1; r >= 0; --r) {
        const unsigned char* src = pixels.data() + 4 * static_cast<std::size_t>(width) * r;
        for (int c = 0; c < width; ++c) {
            row[3 * c] = src[4 * c];
            row[3 * c + 1] = src[4 * c + 1];
            row[3 * c + 2] = src[4 * c + 2];
        }
        std::fwrite(row.data(), 1, row.size(), out);
    }
    if (!file.commit()) file.report_failure();
}
