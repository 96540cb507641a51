// brickview: the viewer of eight-node brick models.
#include <GL/freeglut.h>

#include "brick/brick_gr/brick_gr.h"
#include "common/echo.h"
#include "common_gr/program.h"

int main(int argc, char** argv)
{
    echo::buffer_stdout();
    viewer::start(brick::brick_viewer(), &argc, argv);
    glutMainLoop();
    return 0;
}
