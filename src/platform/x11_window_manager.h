// Whether a window manager runs on an X display: without one, nobody answers
// a window's request for full screen. Internal to the platform folder.
#pragma once

#include <X11/Xlib.h>

bool x11WindowManagerRunning(Display* display);
