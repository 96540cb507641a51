/*
 * Wraps GLUT calls so that callers work without a window: redraw requests are dropped and sizes
 * read 0.
 */
#include "common_gr/glut_seam.h"

#include <GL/freeglut.h>

bool glut_ready()
{
    // freeglut answers this query even before glutInit.
    return glutGet(GLUT_INIT_STATE) != 0;
}

void post_redisplay()
{
    if (glut_ready() && glutGetWindow() != 0) glutPostRedisplay();
}

void post_window_redisplay(int id)
{
    if (glut_ready() && id > 0) glutPostWindowRedisplay(id);
}

int window_width()
{
    return (glut_ready() && glutGetWindow() != 0) ? glutGet(GLUT_WINDOW_WIDTH) : 0;
}

int window_height()
{
    return (glut_ready() && glutGetWindow() != 0) ? glutGet(GLUT_WINDOW_HEIGHT) : 0;
}
