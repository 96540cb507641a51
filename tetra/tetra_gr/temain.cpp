// tetraview: the viewer of four-node tetrahedral models.
#include <GL/freeglut.h>

#include "common/echo.h"
#include "tetra/tetra_gr/tetra_gr.h"

int main(int argc, char** argv)
{
    echo::buffer_stdout();
    solid::start(tetra::program, &argc, argv);
    glutMainLoop();
    return 0;
}
