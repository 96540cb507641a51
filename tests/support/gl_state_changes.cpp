#include "tests/support/gl_state_changes.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "common/viewer_state.h"
#include "common_gr/common_gr.h"
#include "common_gr/mesh_draw.h"
#include "common_gr/panel.h"
#include "common_gr/program.h"
#include "tests/support/model_load.h"
#include "tests/support/panel_layout.h"

namespace ktest {

namespace {

// The data file again under another name, without its post file.
const char kDataAlone[] = "alone";

std::unique_ptr<GlWindow> mesh_window;

// ---- Steps: what the user does, through the viewer's own callbacks ----

// Key k of the mesh window, n times; prompts are answered with `answers`.
std::vector<Step> keys(unsigned char k, int n = 1, const std::string& answers = "")
{
    return std::vector<Step>(static_cast<std::size_t>(n), [k, answers](const ViewerUnderTest& u) {
        ScopedPromptInput in(answers);
        capture_stdout([&] { u.viewer().mesh_keys(k, 0, 0); });
    });
}

Step arrow(int key)
{
    return [key](const ViewerUnderTest&) { MeshKey_Special(key, 0, 0); };
}

// Where the planes cut in: three quarters of the way through the model's
// extent from lo to hi, so that elements stay on both sides of the cut in
// a model two elements wide.
double cut_point(double lo, double hi)
{
    return lo + 0.75 * (hi - lo);
}

// An arrow key pressed until the plane it moves has passed the cut point
// of the extent from *lo to *hi, going down (below) or up.
Step arrow_past_cut(int key, const double* plane, const double* lo, const double* hi, bool below)
{
    return [key, plane, lo, hi, below](const ViewerUnderTest&) {
        const double cut = cut_point(*lo, *hi);
        for (int i = 0; i < 200 && (below ? *plane >= cut : *plane < cut); ++i) MeshKey_Special(key, 0, 0);
    };
}

// The same with the keys < and > that move the z plane.
Step z_key_past_cut(unsigned char key, bool below)
{
    return [key, below](const ViewerUnderTest& u) {
        const double cut = cut_point(true_far, init_near);
        for (int i = 0; i < 200 && (below ? cross_sec_in_out >= cut : cross_sec_in_out < cut); ++i)
            capture_stdout([&] { u.viewer().mesh_keys(key, 0, 0); });
    };
}

// A click (press and release: each acts) at a point of the control panel.
Step click_at(int x, int y)
{
    return [x, y](const ViewerUnderTest& u) {
        capture_stdout([&] {
            u.viewer().control_mouse(GLUT_LEFT_BUTTON, GLUT_DOWN, x, y);
            u.viewer().control_mouse(GLUT_LEFT_BUTTON, GLUT_UP, x, y);
        });
    };
}

Step click(int row, int column)
{
    return click_at(column_x(column), row_y(row));
}

// The quantity of colour key k.
const viewer::Quantity* quantity_of(const ViewerUnderTest& u, unsigned char k)
{
    for (const viewer::Quantity& q : u.viewer().model().quantities)
        if (q.key == k) return &q;
    ADD_FAILURE() << "no quantity has the key " << k;
    return nullptr;
}

// A click on the panel's line of the quantity of colour key k.
Step choose_on_panel(unsigned char k)
{
    return [k](const ViewerUnderTest& u) {
        const viewer::Quantity* q = quantity_of(u, k);
        if (!q) return;
        const int c = q->select[0] != 0 ? 0 : 1;
        if (q->select[c] == 0) {
            ADD_FAILURE() << "no line of the panel chooses the quantity of key " << k;
            return;
        }
        click_at(c == 0 ? textDiv_xa - 1 : textDiv_xa, ControlDiv_y[q->select[c]])(u);
    };
}

Step menu(int entry)
{
    return [entry](const ViewerUnderTest& u) { capture_stdout([&] { u.menu_select(entry); }); };
}

std::string read_view_file(const ViewerUnderTest& u)
{
    std::ifstream in(u.viewer().model().view_file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_view_file(const ViewerUnderTest& u, const std::string& text)
{
    std::ofstream out(u.viewer().model().view_file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Edits the view file: the row of the quantity of colour key k gets the
// upper bound a quarter of the way up from its lower one, so that most of
// the model lies in the top band.
Step narrow_bounds(unsigned char k)
{
    return [k](const ViewerUnderTest& u) {
        const viewer::Quantity* q = quantity_of(u, k);
        if (!q) return;
        std::string text = read_view_file(u);
        const std::string label = q->label;
        std::size_t at = 0;
        while (at < text.size() && !(text.compare(at, label.size(), label) == 0 && text[at + label.size()] == ' ')) {
            at = text.find('\n', at);
            at = at == std::string::npos ? text.size() : at + 1;
        }
        ASSERT_LT(at, text.size()) << "no row " << label << " in the view file";
        const std::size_t end = text.find('\n', at);
        // The bounds are the row's last two words.
        std::size_t from = end;
        for (int word = 0; word < 2; ++word) {
            from = text.find_last_not_of(' ', from - 1);
            from = text.find_last_of(' ', from) + 1;
        }
        double lo = 0, hi = 0;
        ASSERT_EQ(std::sscanf(text.c_str() + from, "%lf %lf", &lo, &hi), 2) << text.substr(at, end - at);
        ASSERT_LT(lo, hi) << label << " does not vary";
        char bounds[64];
        std::snprintf(bounds, sizeof bounds, "%14.6e %14.6e", lo, lo + (hi - lo) / 4);
        text.replace(from, end - from, bounds);
        write_view_file(u, text);
    };
}

// Edits the view file: three times the amplification size (its last line).
Step larger_amplification_size()
{
    return [](const ViewerUnderTest& u) {
        std::string text = read_view_file(u);
        const std::size_t at = text.rfind('\n', text.size() - 2) + 1;
        double size = 0;
        ASSERT_EQ(std::sscanf(text.c_str() + at, "%lf", &size), 1);
        char line[32];
        std::snprintf(line, sizeof line, " %14.6e\n", 3 * size);
        text.replace(at, std::string::npos, line);
        write_view_file(u, text);
    };
}

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Step> operator+(std::vector<Step> a, const Step& b)
{
    a.push_back(b);
    return a;
}

// ---- The table ----

std::vector<StateChange> changes(const ViewerUnderTest& u)
{
    const std::vector<Step> none;
    const std::vector<Step> amplified = keys('.', 3);
    const std::vector<Step> planes = keys('s');
    const Step x_in = arrow_past_cut(GLUT_KEY_LEFT, &cross_sec_left_right, &init_left, &init_right, true);
    const Step y_in = arrow_past_cut(GLUT_KEY_DOWN, &cross_sec_up_down, &init_bottom, &init_top, true);
    const std::vector<Step> x_cut = planes + x_in;
    std::vector<StateChange> c = {
        // Amplification: the deformed points move.
        {"amplify_key_dot", none, keys('.', 3)},
        {"amplify_key_comma", amplified, keys(',', 3)},
        {"amplify_panel_plus", none, {click(26, 0)}},
        {"amplify_panel_minus", amplified, {click(26, 1)}},
        {"amplify_translucent_then_opaque", none, keys('t') + keys('.', 3) + keys('t')},
        // Which elements the planes leave follows the points.
        {"amplify_planes_in", x_cut, keys('.', 3)},
        // Another model, or the same one read again.
        {"reload_same_model_key_g", amplified, keys('g', 1, u.typed + "\n")},
        {"reload_data_file_alone_key_g", none, keys('g', 1, std::string(kDataAlone) + "\n")},
        // The view file read back: the colour bounds, the displacement
        // bounds (held divided by the rescale), the amplification size.
        {"reread_colour_bounds_key_h", none, std::vector<Step>{narrow_bounds(u.colour_key)} + keys('h'), 0, true},
        {"reread_displacement_bounds_key_h", none, std::vector<Step>{narrow_bounds(u.displacement_key)} + keys('h'),
         u.displacement_key, true},
        {"reread_amplification_size_key_h_then_dot", none,
         std::vector<Step>{larger_amplification_size()} + keys('h') + keys('.')},
        {"set_step_menu_reparam", none, {narrow_bounds(u.colour_key), menu(4)}, 0, true},
        // Colour choices.
        {"colour_key", none, keys(u.other_colour_key), 0, true},
        {"colour_panel", none, {choose_on_panel(u.other_colour_key)}, 0, true},
        {"element_key_e", none, keys('e', 1, std::to_string(u.element) + "\n"), 0, true},
        {"element_panel_next", keys('e', 1, std::to_string(u.element) + "\n"), {click(4, 0)}, 0, true},
        {"material_key_m", none, keys('m', 1, "0\n"), 0, true},
        // Cross-section planes.
        {"planes_on_key_s_x_plane_in", none, planes + x_in},
        {"x_plane_in_left_arrow", planes, {x_in}},
        {"x_plane_out_right_arrow", x_cut, {arrow(GLUT_KEY_RIGHT), arrow(GLUT_KEY_RIGHT), arrow(GLUT_KEY_RIGHT)}},
        {"y_plane_in_down_arrow", planes, {y_in}},
        {"z_plane_in_key_less", planes, {z_key_past_cut('<', true)}},
        {"z_plane_out_key_greater", planes + z_key_past_cut('<', true), {z_key_past_cut('>', false)}},
        {"planes_off_key_s", x_cut, keys('s')},
        {"planes_back_key_v", x_cut, keys('v')},
        // Passes.
        {"undeformed_key_b", none, keys('b')},
        {"deformed_off_key_a", keys('b'), keys('a')},
        {"both_panel", none, {click(25, 0)}},
        {"undeformed_only_panel", none, {click(23, 0)}},
    };
    if (u.faces) {
        c.push_back({"faces_key_w", none, keys('w')});
        c.push_back({"outlines_key_j", none, keys('j')});
        c.push_back({"lighting_key_r", none, keys('r')});
        // Its On or its Off, whichever changes the mode.
        c.push_back({"faces_panel", none, {[](const ViewerUnderTest& v) { click(2, Solid_flag ? 1 : 0)(v); }}});
    }
    return c;
}

}   // namespace

ViewerUnderTest on_sample(const viewer::Viewer& (*viewer)(), void (*menu_select)(int), const std::string& name,
                          const std::string& post_suffix)
{
    ViewerUnderTest v;
    v.viewer = viewer;
    v.menu_select = menu_select;
    for (const std::string& f : {name, name + post_suffix})
        v.files.push_back({f, read_file(std::string(KORVAT_SOURCE_DIR) + "/examples/" + f)});
    v.typed = name;
    return v;
}

void PrintTo(const StateCase& c, std::ostream* os)
{
    *os << c.mode << " " << c.change.name;
}

std::string case_name(const ::testing::TestParamInfo<StateCase>& info)
{
    return info.param.mode + "_" + info.param.change.name;
}

std::vector<StateCase> state_cases(const ViewerUnderTest& v)
{
    struct Mode {
        const char* name;
        std::vector<Step> steps;
        bool wire_frame;
    };
    std::vector<Mode> modes = {{"unlit", {}, false}};
    if (v.faces) {
        modes.push_back({"lit", keys('r'), false});
        modes.push_back({"wireframe", keys('w'), true});
        modes.push_back({"lit_wireframe", keys('w') + keys('r'), true});
    }
    std::vector<StateCase> out;
    for (const Mode& m : modes)
        for (const StateChange& c : changes(v))
            if (!(c.with_faces && m.wire_frame)) out.push_back({&v, m.name, m.steps, c});
    return out;
}

int differing_pixels(const std::vector<RGB>& a, const std::vector<RGB>& b)
{
    if (a.size() != b.size()) return static_cast<int>(a.size() > b.size() ? a.size() : b.size());
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

namespace {

// The viewer's model loaded from its files in dir, and the mesh window set
// up as the start-up sets it up.
void load_and_set_up(const ViewerUnderTest& u, TempDir& dir)
{
    const viewer::Viewer& v = u.viewer();
    if (u.reset) u.reset();
    // Nothing kept from the case before.
    viewer::release_mesh_arrays();

    for (const auto& f : u.files) dir.write(f.first, f.second);
    dir.write(kDataAlone, u.files.front().second);
    const std::string out = load_model(dir, u.typed + "\n", v.model());
    ASSERT_EQ(out.find("Problems"), std::string::npos) << out;
    ASSERT_TRUE(mesh_window);
    mesh_window->make_current();
    MeshInit();
    MeshReshape(320, 320);
    AxesList = glGenLists(1);
    agvMakeAxesList(AxesList);
    viewer::build_symbol_lists(v);
    viewer::control_texts_init(v);
    ControlDimInit();
}

void turn_so_depth_shows()
{
    xAngle = -35;
    yAngle = 25;
    zAngle = 10;
}

// The lists a case made, in the window the next case draws in.
void delete_lists(const viewer::Viewer& v)
{
    if (!mesh_window) return;
    mesh_window->make_current();
    for (GLuint* list : {&AxesList, &DispList, &ForceList, v.more_list})
        if (list && *list) {
            glDeleteLists(*list, 1);
            *list = 0;
        }
}

}   // namespace

void StateChanges::SetUpTestSuite()
{
    if (gl_init()) mesh_window = std::make_unique<GlWindow>(mesh_window_options());
}

void StateChanges::TearDownTestSuite()
{
    mesh_window.reset();
}

void StateChanges::TearDown()
{
    delete_lists(GetParam().viewer->viewer());
}

void StateChanges::run()
{
    const StateCase& c = GetParam();
    const ViewerUnderTest& u = *c.viewer;
    const viewer::Viewer& v = u.viewer();
    load_and_set_up(u, dir);
    if (HasFatalFailure()) return;

    // The keys h and g read their files in the working directory.
    ScopedChdir cd(dir.path());
    ScopedPromptInput no_answers("");
    auto take = [&](const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            s(u);
            v.mesh_display();   // the frame each event asks for
        }
    };
    auto picture = [&] {
        v.mesh_display();
        return read_region(0, 0, 320, 320, GL_FRONT);
    };

    // Turned so that depth shows, orthographic, coloured by a result, then
    // the mode and the state before the change. What the drawing keeps of
    // the frames on the way there is dropped: the state before the change
    // is drawn afresh, and the drawing keeps only what that state gave it.
    turn_so_depth_shows();
    for (const std::vector<Step>& steps :
         {keys('p') + keys(c.change.colour ? c.change.colour : u.colour_key), c.mode_steps, c.change.before})
        for (const Step& s : steps) s(u);
    if (HasFatalFailure()) return;
    viewer::release_mesh_arrays();
    v.mesh_display();
    const std::vector<RGB> before = picture();
    int model_pixels = 0;
    for (const RGB& p : before) model_pixels += p != before.front();
    ASSERT_GT(model_pixels, 320 * 320 / 100) << "the model is not in view";

    // A frame after each step, as the viewer draws one after each event.
    // The frames compared are each the second of their state: lit, the
    // cross-section planes take the material the frame before them left.
    take(c.change.change);
    if (HasFatalFailure()) return;
    const std::vector<RGB> after = picture();
    viewer::release_mesh_arrays();
    const std::vector<RGB> afresh = picture();

    const int changed = differing_pixels(before, after);
    EXPECT_EQ(differing_pixels(after, afresh), 0)
        << "the frame after the change is not the state drawn afresh (the change changed " << changed
        << " pixels; drawn afresh, " << differing_pixels(before, afresh) << ")";
    EXPECT_GT(changed, 0) << "the change does not show (the frame after it is the frame before it)";
}

TEST_P(StateChanges, DrawnAsAfresh)
{
    run();
}

void PrintTo(const SightCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string sight_name(const ::testing::TestParamInfo<SightCase>& info)
{
    return info.param.name;
}

namespace {

// Key i in perspective until the camera stands most of the way in to the
// model's middle: the near plane cuts through the model.
Step into_model()
{
    return [](const ViewerUnderTest& u) {
        const double start = in_out;
        for (int i = 0; i < 1000 && in_out < 0.3 * start; ++i) capture_stdout([&] { u.viewer().mesh_keys('i', 0, 0); });
    };
}

}   // namespace

std::vector<SightCase> sight_cases(const ViewerUnderTest& v)
{
    // Orthographic (the start-up's perspective is key p away), turned so
    // that depth shows; from afar the orthographic box is ten and seventy
    // times as large; from inside, the perspective camera has moved into
    // the model.
    const std::vector<Step> afar = keys('o', 25), farther = keys('o', 45);
    struct View {
        const char* name;
        std::vector<Step> steps;
        bool afar;
    };
    const std::vector<View> views = {{"near", {}, false},
                                     {"afar", afar, false},
                                     {"farther", farther, true},
                                     {"inside", keys('p') + std::vector<Step>{into_model()}, false}};
    struct Mode {
        const char* name;
        std::vector<Step> steps;
    };
    std::vector<Mode> modes = {{"unlit", {}}, {"both_meshes", keys('b')}};
    if (v.faces) {
        modes.push_back({"lit", keys('r')});
        modes.push_back({"lit_both_meshes", keys('r') + keys('b')});
        modes.push_back(
            {"cross_section", keys('s') + std::vector<Step>{arrow_past_cut(GLUT_KEY_LEFT, &cross_sec_left_right,
                                                                           &AxisMin_x, &AxisMax_x, true)}});
        modes.push_back({"faces_only", keys('j')});
        modes.push_back({"wireframe", keys('w')});
    }
    std::vector<SightCase> out;
    for (const Mode& m : modes)
        for (const View& w : views) out.push_back({&v, std::string(m.name) + "_" + w.name, m.steps + w.steps, w.afar});
    return out;
}

void InSight::SetUpTestSuite()
{
    if (gl_init() && !mesh_window) mesh_window = std::make_unique<GlWindow>(mesh_window_options());
}

void InSight::TearDownTestSuite()
{
    mesh_window.reset();
}

void InSight::TearDown()
{
    delete_lists(GetParam().viewer->viewer());
    viewer::leave_out_unseen = true;
}

TEST_P(InSight, LeavesOutOnlyWhatDrawsNothing)
{
    const SightCase& c = GetParam();
    const ViewerUnderTest& u = *c.viewer;
    const viewer::Viewer& v = u.viewer();
    load_and_set_up(u, dir);
    if (HasFatalFailure()) return;
    ScopedChdir cd(dir.path());
    ScopedPromptInput no_answers("");
    turn_so_depth_shows();
    for (const Step& s : keys('p') + keys(u.colour_key) + c.steps) s(u);
    if (HasFatalFailure()) return;
    // Each picture the second frame of its state (lit, the planes take the
    // material the frame before left).
    auto picture = [&](bool leave_out) {
        viewer::leave_out_unseen = leave_out;
        v.mesh_display();
        v.mesh_display();
        return read_region(0, 0, 320, 320, GL_FRONT);
    };
    const std::vector<RGB> every = picture(false);
    const std::vector<RGB> seen = picture(true);
    const viewer::FrameCounts n = viewer::last_frame_counts();
    int model_pixels = 0;
    for (const RGB& p : every) model_pixels += p != every.front();
    EXPECT_GT(model_pixels, 0) << "the model is not in view";
    EXPECT_EQ(differing_pixels(seen, every), 0)
        << "leaving out " << n.triangles - n.triangles_drawn << " of " << n.triangles << " triangles and "
        << n.segments - n.segments_drawn << " of " << n.segments << " segments changed the picture";
    if (c.afar && n.triangles > 0) {
        EXPECT_LT(n.triangles_drawn, n.triangles) << "nothing was left out";
    }
}

}   // namespace ktest
