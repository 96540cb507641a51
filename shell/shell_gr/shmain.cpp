// shellview: the viewer of four-node shell models.
#include <GL/freeglut.h>

#include "common/echo.h"
#include "common/viewer_state.h"
#include "common_gr/program.h"
#include "shell/shell_gr/shell_gr.h"

int main(int argc, char** argv)
{
    echo::buffer_stdout();
    // The shell's own start values of the model box.
    right = top = 0.0;
    left = bottom = 1000.0;
    near = 1.0;
    far = 10.0;
    viewer::start(shell::shell_viewer(), &argc, argv);
    glutMainLoop();
    return 0;
}
