// Draw benchmark: one mesh-window frame of an N x N x N block of bricks
// (default 50), unlit and lit, against the floor of drawing the same
// triangles from one vertex array. Run under a display (scripts/with-xvfb).
//
//   draw_bench [N] [frames] [window size]
//
// Prints the median time of a frame for: the viewer's drawing while the
// model turns (arrays kept), the first frame after a change (arrays built),
// the one-primitive-at-a-time drawing of every face (used when colours
// blend), the all-faces floor (every element's triangles from one vertex
// array, no outlines) and the outside floor (the outer faces' triangles and
// their edges, width 2, from vertex arrays); and the ratios to the
// all-faces floor.
#include <GL/freeglut.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "brick/brick/brglobals.h"
#include "brick/brick_gr/brick_gr.h"
#include "common/viewer_state.h"
#include "common_gr/color_gr.h"
#include "common_gr/common_gr.h"
#include "common_gr/mesh_draw.h"

using namespace brick;

namespace {

double seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A block of n^3 bricks with a stress field, read into the viewer's arrays
// as the read sequence leaves them (both files present).
void make_block(int n)
{
    const int np = (n + 1) * (n + 1) * (n + 1);
    numnp = np;
    numel = n * n * n;
    nmat = 1;
    dof = sdof = 3 * np;
    input_flag = post_flag = 1;
    const viewer::Model& brick_model = brick::brick_model();
    brick_model.memory(false);
    brick_model.memory_gr(false, true);
    brick_model.carve(true);
    auto id = [n](int i, int j, int k) { return (k * (n + 1) + j) * (n + 1) + i; };
    for (int k = 0; k <= n; ++k)
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                const int p = id(i, j, k);
                const double x = i, y = j, z = k;
                coord0[3 * p] = x;
                coord0[3 * p + 1] = y;
                coord0[3 * p + 2] = z;
                U[3 * p + 2] = -0.002 * x * x;
                for (int d = 0; d < 3; ++d) coord[3 * p + d] = coord0[3 * p + d] + U[3 * p + d];
                stress_node[p].xx = (n - x) * (z - n / 2.0);
            }
    int e = 0;
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i, ++e) {
                const int c[8] = {id(i, j, k),     id(i + 1, j, k),     id(i + 1, j + 1, k),     id(i, j + 1, k),
                                  id(i, j, k + 1), id(i + 1, j, k + 1), id(i + 1, j + 1, k + 1), id(i, j + 1, k + 1)};
                std::copy(c, c + 8, connecter + 8 * e);
            }
    *bc.num_force = 0;
    bc.force[0] = -1;
    *bc.num_fix = {0, 0, 0};
    brMemory2_gr(&mem_XYZF, 0);
    force_vec = force_vec0 = mem_XYZF;
    brnormal_vectors(connecter, coord, brick::norm);
    brnormal_vectors(connecter, coord0, brick::norm0);
    brparameter(coord, strain_node, stress_node, U);
    for (int i = 0; i < sdof; ++i) coord0[i] /= coord_rescale;
    brset(bc, connecter, force, force_vec0, strain_node, brick::strain_color, stress_node, brick::stress_color, U,
          U_color);
    color_choice = 10;
}

// A floor: triangles with their colours and normals, and lines, drawn from
// vertex arrays.
struct Floor {
    std::vector<float> pos, col, nrm, lines;
    void add_triangle(int e, int k)
    {
        const viewer::Shape& s = brick::brick_model().shape;
        const brick::XYZF_GR& f = brick::norm[e].face[k];
        for (int v = 0; v < 3; ++v) {
            const int j = s.tri[k][v];
            const double* p = coord + 3 * connecter[8 * e + j];
            pos.insert(pos.end(), {float(p[0]), float(p[1]), float(p[2])});
            const GLfloat* c = MeshColor[brick::stress_color[e].pt[j].xx];
            col.insert(col.end(), c, c + 4);
            nrm.insert(nrm.end(), {float(f.x), float(f.y), float(f.z)});
        }
    }
    // Every triangle of every element.
    void all_faces()
    {
        for (int e = 0; e < numel; ++e)
            for (int k = 0; k < 12; ++k) add_triangle(e, k);
    }
    // The triangles of the faces on the block's outside (no neighbour
    // beyond them), and each of their four edges.
    void outside(int n)
    {
        const viewer::Shape& s = brick::brick_model().shape;
        for (int e = 0; e < numel; ++e) {
            const int i = e % n, j = (e / n) % n, k = e / (n * n);
            // Loops: 0 bottom, 1 front (y = 0), 2 x + 1, 3 back, 4 x side, 5 top.
            const bool out[6] = {k == 0, j == 0, i == n - 1, j == n - 1, i == 0, k == n - 1};
            for (int l = 0; l < 6; ++l) {
                if (!out[l]) continue;
                add_triangle(e, 2 * l);
                add_triangle(e, 2 * l + 1);
                for (int v = 0; v < 4; ++v)
                    for (int c : {s.loop[l][v], s.loop[l][(v + 1) % 4]}) {
                        const double* p = coord + 3 * connecter[8 * e + c];
                        lines.insert(lines.end(), {float(p[0]), float(p[1]), float(p[2])});
                    }
            }
        }
    }
    void draw(bool lit) const
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glTranslatef(float(left_right), float(up_down), float(in_out));
        glRotatef(float(xAngle), 1, 0, 0);
        glRotatef(float(yAngle), 0, 1, 0);
        glRotatef(float(zAngle), 0, 0, 1);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, pos.data());
        glColorPointer(4, GL_FLOAT, 0, col.data());
        glNormalPointer(GL_FLOAT, 0, nrm.data());
        if (lit) {
            glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
            glEnable(GL_COLOR_MATERIAL);
        }
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(pos.size() / 3));
        glDisable(GL_COLOR_MATERIAL);
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        if (!lines.empty()) {
            glColor4fv(black);
            glLineWidth(2);
            glVertexPointer(3, GL_FLOAT, 0, lines.data());
            glDrawArrays(GL_LINES, 0, GLsizei(lines.size() / 3));
        }
        glDisableClientState(GL_VERTEX_ARRAY);
        glutSwapBuffers();
    }
};

// Median seconds of a frame over `frames` frames, turning the model a
// little before each.
double time_frames(int frames, const std::function<void()>& before, const std::function<void()>& frame)
{
    std::vector<double> t;
    for (int f = 0; f < frames; ++f) {
        before();
        yAngle += 1.0;
        const double t0 = seconds();
        frame();
        glFinish();
        t.push_back(seconds() - t0);
    }
    return median(t);
}

}   // namespace

int main(int argc, char** argv)
{
    const int n = argc > 1 ? std::atoi(argv[1]) : 50;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 7;
    const int size = argc > 3 ? std::atoi(argv[3]) : 320;
    if (n < 1 || frames < 1 || size < 16) {
        std::fprintf(stderr, "usage: draw_bench [N] [frames] [window size]\n");
        return 2;
    }
    std::printf("building a block of %d^3 = %d bricks...\n", n, n * n * n);
    std::fflush(stdout);
    make_block(n);
    glutInit(&argc, argv);
    glutInitWindowSize(size, size);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
    glutCreateWindow("KORVAT");
    MeshReshape(size, size);
    xAngle = -30;
    Floor all, outside;
    all.all_faces();
    outside.outside(n);
    std::printf("%d triangles and %d outline loops in the model, %zu triangles outside, window %d x %d, renderer %s\n",
                numel * 12, numel * 6, outside.pos.size() / 9, size, size,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    for (int lit = 0; lit < 2; ++lit) {
        Render_flag = lit;
        MeshInit();
        const auto nothing = [] {};
        brMeshDisplay();   // arrays built once
        const double turning = time_frames(frames, nothing, brMeshDisplay);
        // A new colour choice each frame: the arrays are built again.
        int code = 10;
        const double changed = time_frames(
            std::max(3, frames / 2), [&] { color_choice = (code = code == 10 ? 19 : 10); }, brMeshDisplay);
        color_choice = 10;
        viewer::exact_drawing = true;
        const double exact = time_frames(std::max(3, frames / 2), nothing, brMeshDisplay);
        viewer::exact_drawing = false;
        const double base = time_frames(frames, nothing, [&] { all.draw(lit); });
        const double skin = time_frames(frames, nothing, [&] { outside.draw(lit); });
        std::printf(
            "%s: turning %.4f s, after a change %.4f s, one primitive at a time %.4f s, floor %.4f s, outside %.4f s; "
            "turning / floor %.3f, after a change / floor %.3f, outside / floor %.3f\n",
            lit ? "lit  " : "unlit", turning, changed, exact, base, skin, turning / base, changed / base, skin / base);
    }
    return 0;
}
