// trussview: the viewer of two-node truss models.
#include <GL/freeglut.h>

#include "common/echo.h"
#include "common_gr/program.h"
#include "truss/truss_gr/truss_gr.h"

int main(int argc, char** argv)
{
    echo::buffer_stdout();
    viewer::start(truss::truss_viewer(), &argc, argv);
    glutMainLoop();
    return 0;
}
