#pragma once

// The OpenGL declarations the front end draws with. Functions are called through the system's
// dispatch library, which forwards each call to the driver of the current context; the window checks
// the context's version before anything here runs.

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
