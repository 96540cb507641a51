/*
 * Runs freeglut windows inside tests and reads back what was drawn in them, as pixels or as
 * feedback primitives. Each window has a record in a map under its GLUT id; two plain callbacks
 * find the record of the current window, count the call and pass it on. Nothing arrives unless
 * events are pumped, so creating a window and waiting for a display both go through pump_until.
 * The reading functions work on the current window and its GL context, so a test with two windows
 * has to select one first.
 */
#include "tests/support/gl_harness.h"

#include <GL/freeglut.h>
#include <GL/glu.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <memory>
#include <thread>

#include "common/viewer_state.h"
#include "common_gr/color_gr.h"
#include "common_gr/common_gr.h"

namespace ktest {

namespace {

// The size stays 0 until the first reshape arrives. The counts only rise, so a caller can note one
// and wait for it to pass.
struct WindowData {
    std::function<void()> display;
    std::function<void(int, int)> reshape;
    int width = 0, height = 0;
    int displays = 0, reshapes = 0;
};

// Built at first use, so it exists whenever a window is made, whatever the order of static
// initialisation.
std::map<int, std::unique_ptr<WindowData>>& windows()
{
    static std::map<int, std::unique_ptr<WindowData>> all;
    return all;
}

// Null when no window is current, as glutGetWindow then gives 0, or when the current one has no
// record here.
WindowData* current_data()
{
    auto it = windows().find(glutGetWindow());
    return it == windows().end() ? nullptr : it->second.get();
}

// For ids known to have a record; at() throws for others and does not add an empty one.
WindowData& data_of(int id)
{
    return *windows().at(id);
}

// GLUT callbacks take no user pointer, so the window is found through the current one, which GLUT
// sets before the call. The count goes up even without a display function, since that is how a new
// window is known to be mapped.
void display_trampoline()
{
    if (WindowData* d = current_data()) {
        ++d->displays;
        if (d->display) d->display();
    }
}

void reshape_trampoline(int w, int h)
{
    if (WindowData* d = current_data()) {
        d->width = w;
        d->height = h;
        ++d->reshapes;
        // Registering a reshape callback replaces GLUT's own, which sets the viewport, so that has
        // to be done here when the test gives none.
        if (d->reshape)
            d->reshape(w, h);
        else
            glViewport(0, 0, w, h);
    }
}

}   // namespace

// GLUT may be initialised once in a process, so success is remembered. A failure is not, and a
// later call tries again and gives the reason again.
bool gl_init(std::string* why)
{
    static bool done = false;
    if (done) return true;
    const char* display = std::getenv("DISPLAY");
    // Checked beforehand because glutInit ends the whole process when it cannot open a display,
    // and no test could then report why.
    if (display == nullptr || *display == '\0') {
        if (why)
            *why =
                "DISPLAY is not set: the GL tests need an X display "
                "(run them under scripts/with-xvfb, or start Xvfb and set DISPLAY)";
        return false;
    }
    // glutInit wants arguments it may change, so the name is a writable array and not a literal.
    static char prog[] = "korvat_gl_tests";
    static char* argv[] = {prog, nullptr};
    int argc = 1;
    glutInit(&argc, argv);
    // Otherwise freeglut would leave the process when a window is closed.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    done = true;
    return true;
}

WindowOptions mesh_window_options()
{
    WindowOptions o;
    o.title = "KORVAT";
    o.width = 320;
    o.height = 320;
    // The panel covers x from 0 to 350, so a mesh window at 400 lies beside it. Pixels read from
    // the X server need a window that no other one covers.
    o.x = 400;
    o.y = 215;
    o.mode = GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH;
    return o;
}

WindowOptions control_window_options()
{
    WindowOptions o;
    o.title = "KORVAT Control Panel";
    o.width = 350;
    o.height = 700;
    o.x = 0;
    o.y = 0;
    // No depth buffer, unlike the mesh window.
    o.mode = GLUT_DOUBLE | GLUT_RGBA;
    return o;
}

WindowOptions window_options(const std::string& title, int width, int height)
{
    WindowOptions o;
    o.title = title;
    o.width = width;
    o.height = height;
    o.mode = GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH;
    return o;
}

// Returns with the window mapped, reshaped and current. Without a display it records a failure and
// returns before any id is given; the other methods take an id of 0 to mean no window and do
// nothing.
GlWindow::GlWindow(const WindowOptions& options)
{
    std::string why;
    if (!gl_init(&why)) {
        ADD_FAILURE() << why;
        return;
    }
    glutInitDisplayMode(options.mode);
    glutInitWindowSize(options.width, options.height);
    glutInitWindowPosition(options.x, options.y);
    id_ = glutCreateWindow(options.title.c_str());
    auto d = std::make_unique<WindowData>();
    d->display = options.display;
    d->reshape = options.reshape;
    // The record has to be in place before events are pumped, or the first callbacks would find
    // nothing and go uncounted.
    windows()[id_] = std::move(d);
    glutDisplayFunc(display_trampoline);
    glutReshapeFunc(reshape_trampoline);

    // Mapped (the first display ran, which freeglut does only for a visible
    // window) and reshaped.
    const int id = id_;
    if (!pump_until([id] { return data_of(id).displays > 0 && data_of(id).reshapes > 0; }))
        ADD_FAILURE() << "window \"" << options.title << "\" was not mapped and reshaped in time";
    glutSetWindow(id_);
}

// freeglut puts off the real destruction until its event loop runs, hence the pump at the end. The
// record is gone by then, so a late callback finds none and does nothing.
GlWindow::~GlWindow()
{
    if (id_ == 0) return;
    glutDestroyWindow(id_);
    windows().erase(id_);
    pump_events();
}

bool GlWindow::ready() const
{
    return id_ != 0 && data_of(id_).displays > 0 && data_of(id_).reshapes > 0;
}

void GlWindow::make_current() const
{
    if (id_ != 0) glutSetWindow(id_);
}

int GlWindow::width() const
{
    return id_ ? data_of(id_).width : 0;
}
int GlWindow::height() const
{
    return id_ ? data_of(id_).height : 0;
}
int GlWindow::display_count() const
{
    return id_ ? data_of(id_).displays : 0;
}
int GlWindow::reshape_count() const
{
    return id_ ? data_of(id_).reshapes : 0;
}

// Takes effect at the next display and does not ask for one.
void GlWindow::set_display(std::function<void()> display)
{
    if (id_) data_of(id_).display = std::move(display);
}

void GlWindow::set_reshape(std::function<void(int, int)> reshape)
{
    if (id_) data_of(id_).reshape = std::move(reshape);
}

// Draws at once, without waiting for an event, and is counted like any other display. It leaves
// this window current.
void GlWindow::display() const
{
    if (id_ == 0) return;
    glutSetWindow(id_);
    display_trampoline();
}

// Waits for a display after this call and ignores earlier ones. It requests none, so something
// else must have posted a redisplay.
bool GlWindow::wait_for_display(int timeout_ms) const
{
    if (id_ == 0) return false;
    const int id = id_;
    const int before = data_of(id).displays;
    return pump_until([id, before] { return data_of(id).displays > before; }, timeout_ms);
}

// Callbacks make their own window current, so the caller's is put back. It may have been destroyed
// meanwhile, and selecting a dead id would be an error, hence the look into the map.
void pump_events()
{
    const int current = glutGetWindow();
    glutMainLoopEvent();
    if (current != 0 && windows().count(current)) glutSetWindow(current);
}

// Pumps at least once, even with a timeout of 0, and tests the condition before the clock, so an
// event that arrives in the last round still counts. The short sleep keeps the wait from using a
// whole processor.
bool pump_until(const std::function<bool()>& done, int timeout_ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        pump_events();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::ostream& operator<<(std::ostream& os, const RGB& c)
{
    // Without int() the channels would be printed as characters.
    return os << "RGB(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

namespace {

// What the X server shows of the current window: the front buffer after a
// swap. (Mesa's software renderer keeps no GL front buffer for a
// double-buffered window, so glReadPixels of GL_FRONT cannot tell.) Xlib is
// reached through the symbols freeglut already loaded.
using GetImageFn = XImage* (*)(Display*, Drawable, int, int, unsigned int, unsigned int, unsigned long, int);
using SyncFn = int (*)(Display*, Bool);
using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandlerFn = ErrorHandler (*)(ErrorHandler);

// Xlib's default handler ends the process on a protocol error. This one only sets a flag, which is
// global because a handler takes no user data.
bool x_error = false;
int note_x_error(Display*, XErrorEvent*)
{
    x_error = true;
    return 0;
}

// The number of zero bits below a colour mask: 0xff0000 gives 16 and 0xff gives 0. An empty mask
// gives 0 and does not loop for ever.
int shift_of(unsigned long mask)
{
    int s = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++s;
    }
    return s;
}

// Reads a rectangle given in GL coordinates, from the bottom left, and returns its rows in
// glReadPixels order. On failure it records it and returns an empty vector.
std::vector<RGB> read_shown(int x, int y, int w, int h)
{
    std::vector<RGB> out;
    const auto get_image = reinterpret_cast<GetImageFn>(dlsym(RTLD_DEFAULT, "XGetImage"));
    const auto sync = reinterpret_cast<SyncFn>(dlsym(RTLD_DEFAULT, "XSync"));
    const auto set_handler = reinterpret_cast<SetErrorHandlerFn>(dlsym(RTLD_DEFAULT, "XSetErrorHandler"));
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (!get_image || !sync || !set_handler || !display || !window) {
        ADD_FAILURE() << "cannot reach Xlib to read the window";
        return out;
    }
    // Needed to turn the rows over: in a window 320 high, y 0 with h 1 is X row 319.
    const int height = glutGet(GLUT_WINDOW_HEIGHT);
    // Errors of earlier requests arrive during this sync, before the flag is cleared and the
    // handler set, so they are not blamed on the image.
    sync(display, False);
    x_error = false;
    const ErrorHandler old = set_handler(note_x_error);
    // X rows run from the top.
    XImage* img = get_image(display, window, x, height - y - h, static_cast<unsigned>(w), static_cast<unsigned>(h),
                            AllPlanes, ZPixmap);
    // Brings in any error of the request while note_x_error is still the handler; once the old one
    // is back, such an error could end the process.
    sync(display, False);
    set_handler(old);
    if (!img || x_error) {
        ADD_FAILURE() << "XGetImage failed (the window must lie wholly on the screen)";
        if (img) XDestroyImage(img);
        return out;
    }
    // The masks belong to the visual, so the channel order is read from the image and not assumed.
    // Values are shifted but not scaled, which takes channels to be 8 bits wide.
    const int rs = shift_of(img->red_mask), gs = shift_of(img->green_mask), bs = shift_of(img->blue_mask);
    out.reserve(static_cast<std::size_t>(w) * h);
    for (int row = h - 1; row >= 0; --row)   // bottom row first
        for (int col = 0; col < w; ++col) {
            const unsigned long p = XGetPixel(img, col, row);
            out.push_back(RGB{static_cast<unsigned char>((p & img->red_mask) >> rs),
                              static_cast<unsigned char>((p & img->green_mask) >> gs),
                              static_cast<unsigned char>((p & img->blue_mask) >> bs)});
        }
    XDestroyImage(img);
    return out;
}

}   // namespace

// Asks the X server for the title of the current window. The result is empty when there is no
// current window, when Xlib cannot be reached or when no name is set.
std::string window_title()
{
    using FetchNameFn = int (*)(Display*, Window, char**);
    using FreeFn = int (*)(void*);
    const auto fetch = reinterpret_cast<FetchNameFn>(dlsym(RTLD_DEFAULT, "XFetchName"));
    const auto xfree = reinterpret_cast<FreeFn>(dlsym(RTLD_DEFAULT, "XFree"));
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (!fetch || !xfree || !display || !window) return "";
    char* name = nullptr;
    std::string title;
    if (fetch(display, window, &name) && name) title = name;
    // Xlib allocated the name, so it has to go back through XFree and not free or delete.
    if (name) xfree(name);
    return title;
}

// Returns an empty string when the pictures agree well enough. There are two limits: no pixel may
// have more than two differing neighbours, and no more than `ties` pixels may differ in all. In a
// line one pixel wide each has at most two and passes; in a 2 x 2 block each has three and is
// reported.
std::string differs_beyond_ties(const std::vector<RGB>& visible, const std::vector<RGB>& all, int w, int h, int ties)
{
    if (visible.size() != all.size() || all.size() != static_cast<std::size_t>(w) * h) return "sizes differ";
    // Neighbours outside the picture count as equal, so the loop below needs no special case at
    // the edges.
    auto differs = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && visible[y * w + x] != all[y * w + x];
    };
    int count = 0, patches = 0;
    std::ostringstream out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!differs(x, y)) continue;
            ++count;
            // A tie is a lone pixel, or one of a line's two: no patch.
            int around = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) around += (dx || dy) && differs(x + dx, y + dy);
            // Every pixel in a patch is counted, but only the first three are described, to keep
            // the message short.
            if (around > 2 && ++patches <= 3)
                out << "pixel (" << x << ", " << y << ") and " << around << " around it: " << visible[y * w + x]
                    << " where every face gives " << all[y * w + x] << "; ";
        }
    if (patches > 3) out << "... " << patches << " pixels in patches; ";
    if (count > ties) out << count << " pixels differ (at most " << ties << " ties)";
    return out.str();
}

// Gives rows from the bottom up for either buffer. GL_FRONT is read from the X server and the rest
// through glReadPixels; an empty or negative size gives an empty result and touches no GL state.
std::vector<RGB> read_region(int x, int y, int w, int h, GLenum buffer)
{
    if (buffer == GL_FRONT && w > 0 && h > 0) {
        glFinish();
        return read_shown(x, y, w, h);
    }
    std::vector<RGB> out(static_cast<std::size_t>(w > 0 ? w : 0) * static_cast<std::size_t>(h > 0 ? h : 0));
    if (out.empty()) return out;
    std::vector<unsigned char> bytes(out.size() * 3);
    glFinish();
    // The read buffer is server state, which the client attribute stack does not save, so it is
    // kept and put back by hand.
    GLint old_buffer = 0;
    glGetIntegerv(GL_READ_BUFFER, &old_buffer);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // Rows must lie close together in `bytes`. Under the default alignment of 4, a row one pixel
    // wide would take 4 bytes instead of 3, and every row after the first would be misplaced.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadBuffer(buffer);
    glReadPixels(x, y, w, h, GL_RGB, GL_UNSIGNED_BYTE, bytes.data());
    glReadBuffer(static_cast<GLenum>(old_buffer));
    glPopClientAttrib();
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = RGB{bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
    return out;
}

RGB back_pixel(int x, int y)
{
    return read_region(x, y, 1, 1, GL_BACK).at(0);
}

// When the window cannot be read the region is empty, and at() then throws after the failure has
// been recorded.
RGB front_pixel(int x, int y)
{
    return read_region(x, y, 1, 1, GL_FRONT).at(0);
}

void swap_buffers()
{
    glutSwapBuffers();
    glFinish();
}

// Runs `draw` in feedback mode, where GL returns the transformed primitives and changes no pixels.
// If the buffer is too small it starts again with four times the size, from 2^20 floats to 2^26,
// so `draw` may run up to four times and must give the same result each time.
std::vector<FbPrimitive> feedback(const std::function<void()>& draw)
{
    for (std::size_t size = std::size_t(1) << 20; size <= (std::size_t(1) << 26); size *= 4) {
        std::vector<GLfloat> buf(size);
        // The buffer has to be given before feedback mode is entered, or GL refuses the mode.
        glFeedbackBuffer(static_cast<GLsizei>(size), GL_3D_COLOR, buf.data());
        glRenderMode(GL_FEEDBACK);
        draw();
        const GLint n = glRenderMode(GL_RENDER);
        if (n < 0) continue;   // overflow: again with a larger buffer

        std::vector<FbPrimitive> prims;
        std::size_t i = 0;
        const std::size_t end = static_cast<std::size_t>(n);
        // A GL_3D_COLOR vertex is seven floats: window x, y, z and then r, g, b, a. False means
        // that fewer are left, and the primitive is dropped.
        auto take_vertex = [&](FbPrimitive& p) {
            FbVertex v;
            if (i + 7 > end) return false;
            v.x = buf[i];
            v.y = buf[i + 1];
            v.z = buf[i + 2];
            v.r = buf[i + 3];
            v.g = buf[i + 4];
            v.b = buf[i + 5];
            v.a = buf[i + 6];
            i += 7;
            p.v.push_back(v);
            return true;
        };
        while (i < end) {
            const int token = static_cast<int>(buf[i++]);
            FbPrimitive p;
            int count = 0;
            switch (token) {
            case GL_POINT_TOKEN:
                p.type = PrimType::Point;
                count = 1;
                break;
            case GL_LINE_TOKEN:
                p.type = PrimType::Line;
                count = 2;
                break;
            case GL_LINE_RESET_TOKEN:
                p.type = PrimType::LineReset;
                count = 2;
                break;
            case GL_POLYGON_TOKEN:
                p.type = PrimType::Polygon;
                if (i >= end) return prims;
                // A polygon carries its own vertex count, so a triangle takes 1 + 1 + 3 * 7 = 23
                // floats.
                count = static_cast<int>(buf[i++]);
                break;
            case GL_BITMAP_TOKEN:
                p.type = PrimType::Bitmap;
                count = 1;
                break;
            case GL_DRAW_PIXEL_TOKEN:
                p.type = PrimType::DrawPixel;
                count = 1;
                break;
            case GL_COPY_PIXEL_TOKEN:
                p.type = PrimType::CopyPixel;
                count = 1;
                break;
            case GL_PASS_THROUGH_TOKEN:
                p.type = PrimType::PassThrough;
                if (i >= end) return prims;
                // One value and no vertices, so count stays 0 and the loop below takes nothing.
                p.pass_value = buf[i++];
                break;
            // The length of an unknown entry cannot be told, so the rest of the buffer is
            // unreadable and what was parsed so far is returned.
            default: ADD_FAILURE() << "unknown feedback token " << token; return prims;
            }
            for (int k = 0; k < count; ++k)
                if (!take_vertex(p)) return prims;
            prims.push_back(std::move(p));
        }
        return prims;
    }
    ADD_FAILURE() << "feedback buffer overflow";
    return {};
}

std::vector<FbPrimitive> only(const std::vector<FbPrimitive>& prims, PrimType type)
{
    std::vector<FbPrimitive> out;
    for (const auto& p : prims)
        if (p.type == type) out.push_back(p);
    return out;
}

// GL marks a segment that restarts the stipple pattern with a token of its own, so a search for
// plain lines alone would miss those.
std::vector<FbPrimitive> lines(const std::vector<FbPrimitive>& prims)
{
    std::vector<FbPrimitive> out;
    for (const auto& p : prims)
        if (p.type == PrimType::Line || p.type == PrimType::LineReset) out.push_back(p);
    return out;
}

// Gives window coordinates under the matrices and viewport in force now, the same space as
// feedback vertices. It must be called before the test changes them.
std::array<double, 3> project(double x, double y, double z)
{
    GLdouble mv[16], pr[16];
    GLint vp[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    std::array<double, 3> w{};
    gluProject(x, y, z, mv, pr, vp, &w[0], &w[1], &w[2]);
    return w;
}

// Allows a hundredth of a pixel in x and y. Depth covers only 0 to 1 over the whole volume, so it
// needs the much smaller limit.
bool projects_to(const FbVertex& v, double x, double y, double z)
{
    const auto p = project(x, y, z);
    return std::fabs(v.x - p[0]) < 0.01 && std::fabs(v.y - p[1]) < 0.01 && std::fabs(v.z - p[2]) < 1e-5;
}

// Makes one unit one pixel, with the origin at the bottom left of the viewport, and leaves the
// modelview matrix selected and at identity.
void pixel_projection(double depth)
{
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, vp[2], 0.0, vp[3], -depth, depth);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Building the panel waits for its first display, so control_display runs in here, before
// MeshWindow and ControlWindow have their ids. The panel is current at the end; a test of the mesh
// has to select that window first.
ViewerWindows::ViewerWindows(void (*control_display)())
{
    WindowOptions m = mesh_window_options();
    m.reshape = MeshReshape;
    mesh = std::make_unique<GlWindow>(m);
    WindowOptions c = control_window_options();
    c.display = control_display;
    c.reshape = ControlReshape;
    panel = std::make_unique<GlWindow>(c);
    MeshWindow = mesh->id();
    ControlWindow = panel->id();
}

// Last made, first destroyed.
ViewerWindows::~ViewerWindows()
{
    panel.reset();
    mesh.reset();
}

// The viewer and colour state is global and outlives a test, so each one starts from a reset.
// GTEST_FAIL returns at once, and without a display nothing is reset.
void GlTest::SetUp()
{
    std::string why;
    if (!gl_init(&why)) GTEST_FAIL() << why;
    viewer_state_reset();
    color_gr_reset();
}

}   // namespace ktest
