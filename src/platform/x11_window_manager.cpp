// Tells whether a window manager runs on an X display, by the freedesktop
// rules a window manager follows.
#include "platform/x11_window_manager.h"

#include <X11/Xatom.h>

namespace {

bool badWindow = false;
int noteBadWindow(Display*, XErrorEvent*) {
    badWindow = true;
    return 0;
}

// The window `property` names on `on`, or 0.
Window windowProperty(Display* display, Window on, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    Window found = 0;
    if (XGetWindowProperty(display, on, property, 0, 1, False, XA_WINDOW, &type, &format, &items,
                           &after, &data) == Success &&
        type == XA_WINDOW && format == 32 && items == 1 && data)
        found = *reinterpret_cast<Window*>(data);
    if (data) XFree(data);
    return found;
}

}  // namespace

// A window manager that follows the freedesktop rules names its own window
// on the root window, and that window names itself. A window manager that
// has gone away may leave the name of a window that no longer exists.
bool x11WindowManagerRunning(Display* display) {
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Window wm = windowProperty(display, DefaultRootWindow(display), check);
    if (!wm) return false;
    XSync(display, False);
    badWindow = false;
    int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler(noteBadWindow);
    Window self = windowProperty(display, wm, check);
    XSync(display, False);
    XSetErrorHandler(previous);
    return !badWindow && self == wm;
}
