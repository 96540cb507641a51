// tetraview: the viewer of four-node tetrahedral models.
#include <GL/freeglut.h>

#include "common/echo.h"
#include "common_gr/program.h"
#include "tetra/tetra_gr/tetra_gr.h"

int main(int argc, char** argv)
{
    echo::buffer_stdout();
    viewer::start(tetra::tetra_viewer(), &argc, argv);
    glutMainLoop();
    return 0;
}
