// The OpenGL state around a 3D view.
#pragma once

// Follows changes of the glasses mode, the polygon mode and the view window since the last view.
void resizeglcheck();

namespace polygon {

// Sets the viewport and the depth test for drawing rooms. For red-blue glasses it also moves the camera to one eye.
void begin_opengl_view();

}  // namespace polygon
