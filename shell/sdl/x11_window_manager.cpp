// Whether a window manager serves the X display, and the size the X server gives a window.
#include "shell/sdl/x11_window_manager.h"

#include <X11/Xatom.h>

namespace {

bool errorCaught;

int NoteError(Display* /*display*/, XErrorEvent* /*error*/) {
    errorCaught = true;
    return 0;
}

// The window that the window's check property names, or None.
Window NamedCheckWindow(Display* display, Window window, Atom check) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    Window named = None;
    if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &after, &value) == Success &&
        type == XA_WINDOW && format == 32 && count == 1) {
        // Xlib hands 32-bit items over as longs.
        named = static_cast<Window>(*reinterpret_cast<const unsigned long*>(value));
    }
    if (value != nullptr) {
        XFree(value);
    }
    return named;
}

}  // namespace

// Fault mended: see docs/behaviour.md, "The desktop fullscreen covers the display after a window
// manager ended".
bool HasWindowManager(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return false;
    }
    const Window checkWindow = NamedCheckWindow(display, DefaultRootWindow(display), check);
    if (checkWindow == None) {
        return false;
    }
    // Asking a window that no longer exists is an X error, which Xlib's own handler would end the
    // program for: it is caught here instead, and means the manager is gone.
    XSync(display, False);
    errorCaught = false;
    const XErrorHandler previous = XSetErrorHandler(NoteError);
    const Window named = NamedCheckWindow(display, checkWindow, check);
    XSync(display, False);
    XSetErrorHandler(previous);
    return !errorCaught && named == checkWindow;
}

bool ReadWindowSize(Display* display, Window window, int* width, int* height) {
    Window root = None;
    int x = 0;
    int y = 0;
    unsigned int windowWidth = 0;
    unsigned int windowHeight = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    if (XGetGeometry(display, window, &root, &x, &y, &windowWidth, &windowHeight, &border,
                     &depth) == 0) {
        return false;
    }
    *width = static_cast<int>(windowWidth);
    *height = static_cast<int>(windowHeight);
    return true;
}
