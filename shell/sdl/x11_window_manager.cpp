// Whether a window manager serves the X display, and the size the X server gives a window.
#include "shell/sdl/x11_window_manager.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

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

// True while an EWMH window manager runs: the root window names its check window, and that window
// exists and names itself. A manager that ended leaves its marker on the root window, and the
// server may give the number of its window to a window of another client, the game's included.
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

// The X display and window of an SDL window on the x11 driver; false on any other.
bool ReadX11Window(SDL_Window* window, Display** display, Window* x11Window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    *display = info.info.x11.display;
    *x11Window = info.info.x11.window;
    return true;
}

}  // namespace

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

void CoverDisplayWithoutWindowManager(SDL_Window* window) {
    Display* display = nullptr;
    Window x11Window = None;
    if (!ReadX11Window(window, &display, &x11Window) || HasWindowManager(display)) {
        return;
    }
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0) {
        return;
    }
    XMoveResizeWindow(display, x11Window, bounds.x, bounds.y, static_cast<unsigned>(bounds.w),
                      static_cast<unsigned>(bounds.h));
    XFlush(display);
}

void ReadServerWindowSize(SDL_Window* window, int* width, int* height) {
    Display* display = nullptr;
    Window x11Window = None;
    if (ReadX11Window(window, &display, &x11Window)) {
        ReadWindowSize(display, x11Window, width, height);
    }
}
