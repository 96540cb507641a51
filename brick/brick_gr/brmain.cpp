// brickview: the viewer of eight-node brick models.
#include <GL/freeglut.h>

#include "brick/brick_gr/brick_gr.h"
#include "common/echo.h"

int main(int argc, char** argv)
{
    echo::buffer_stdout();
    solid::start(brick::program, &argc, argv);
    glutMainLoop();
    return 0;
}
