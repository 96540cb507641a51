// The wedge viewer: the solid-element engines with the wedge's description.
#include "wedge/wedge_gr/wedge_gr.h"

SOLID_FAMILY_VIEWER_DEFINITIONS(we, wedge, wedge::Family)
