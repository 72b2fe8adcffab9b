// Stands for a window manager that never acts: it names its check window on the root window as an
// EWMH manager does, but places, sizes and frames nothing, so a request for fullscreen goes
// unanswered. Prints the check window once it is named, then holds it until killed.
// Usage: inert_window_manager (on $DISPLAY).
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

namespace {

void NameCheckWindow(Display* display, Window window, Atom check, Window checkWindow) {
    XChangeProperty(display, window, check, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&checkWindow), 1);
}

}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "inert_window_manager: cannot open the display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    const Window checkWindow = XCreateSimpleWindow(display, root, -1, -1, 1, 1, 0, 0, 0);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const char name[] = "inert";
    XChangeProperty(display, checkWindow, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(name),
                    static_cast<int>(std::strlen(name)));
    NameCheckWindow(display, checkWindow, check, checkWindow);
    NameCheckWindow(display, root, check, checkWindow);
    XSync(display, False);
    std::printf("0x%lx\n", checkWindow);
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
    }
}
