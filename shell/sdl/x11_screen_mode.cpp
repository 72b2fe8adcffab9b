// The X display's screen mode read and set through RandR, beside SDL, for the modes that SDL of
// one copy of the game cannot know: those another copy left behind.
#include "shell/sdl/x11_screen_mode.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>

#include "shell/sdl/x11_window_manager.h"

namespace {

// What one call needs of the display: its resources and the lit output.
struct RandrScreen {
    Display* display = nullptr;
    Window root = 0;
    XRRScreenResources* resources = nullptr;
    XRROutputInfo* output = nullptr;
    XRRCrtcInfo* crtc = nullptr;
};

Display* watchedDisplay = nullptr;
XErrorHandler previousHandler = nullptr;
bool refusedRequest = false;

int NoteRefusal(Display* display, XErrorEvent* error) {
    if (display != watchedDisplay && previousHandler != nullptr) {
        return previousHandler(display, error);
    }
    refusedRequest = true;
    return 0;
}

void CloseScreen(RandrScreen* screen) {
    if (screen->crtc != nullptr) {
        XRRFreeCrtcInfo(screen->crtc);
    }
    if (screen->output != nullptr) {
        XRRFreeOutputInfo(screen->output);
    }
    if (screen->resources != nullptr) {
        XRRFreeScreenResources(screen->resources);
    }
    *screen = RandrScreen{};
}

bool TakeOutput(RandrScreen* screen, RROutput outputId) {
    if (outputId == 0) {
        return false;
    }
    XRROutputInfo* output = XRRGetOutputInfo(screen->display, screen->resources, outputId);
    if (output == nullptr) {
        return false;
    }
    if (output->connection != RR_Connected || output->crtc == 0) {
        XRRFreeOutputInfo(output);
        return false;
    }
    screen->output = output;
    return true;
}

// The primary output, as SDL takes it, or else the first one that is lit.
bool OpenScreen(Display* display, RandrScreen* screen) {
    int eventBase = 0;
    int errorBase = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase)) {
        return false;
    }
    screen->display = display;
    screen->root = DefaultRootWindow(display);
    screen->resources = XRRGetScreenResourcesCurrent(display, screen->root);
    if (screen->resources == nullptr) {
        CloseScreen(screen);
        return false;
    }
    bool found = TakeOutput(screen, XRRGetOutputPrimary(display, screen->root));
    for (int index = 0; !found && index < screen->resources->noutput; ++index) {
        found = TakeOutput(screen, screen->resources->outputs[index]);
    }
    if (found) {
        screen->crtc = XRRGetCrtcInfo(display, screen->resources, screen->output->crtc);
    }
    if (screen->crtc == nullptr) {
        CloseScreen(screen);
        return false;
    }
    return true;
}

const XRRModeInfo* FindModeInfo(const XRRScreenResources* resources, RRMode id) {
    for (int index = 0; index < resources->nmode; ++index) {
        if (resources->modes[index].id == id) {
            return &resources->modes[index];
        }
    }
    return nullptr;
}

// The output's mode of the id, or none when the output no longer offers it.
const XRRModeInfo* FindOutputMode(const RandrScreen& screen, RRMode id) {
    for (int index = 0; index < screen.output->nmode; ++index) {
        if (screen.output->modes[index] == id) {
            return FindModeInfo(screen.resources, id);
        }
    }
    return nullptr;
}

// The screen's size in millimetres follows the pixels, in the proportion the display had when the
// connection opened.
void SetScreenSize(const RandrScreen& screen, int width, int height) {
    const int number = DefaultScreen(screen.display);
    const int widthMm = DisplayWidthMM(screen.display, number) * width /
                        std::max(1, DisplayWidth(screen.display, number));
    const int heightMm = DisplayHeightMM(screen.display, number) * height /
                         std::max(1, DisplayHeight(screen.display, number));
    XRRSetScreenSize(screen.display, screen.root, width, height, std::max(1, widthMm),
                     std::max(1, heightMm));
}

// The root window's size now: the connection's own figures are those of its opening, and another
// client may have changed the screen since.
ScreenSize RootSize(const RandrScreen& screen) {
    ScreenSize size{0, 0};
    ReadWindowSize(screen.display, screen.root, &size.width, &size.height);
    return size;
}

}  // namespace

void WatchRefusals(Display* display) {
    watchedDisplay = display;
    refusedRequest = false;
    previousHandler = XSetErrorHandler(NoteRefusal);
}

bool TakeRefusal(Display* display) {
    XSync(display, False);
    const bool refused = refusedRequest;
    refusedRequest = false;
    return refused;
}

void EndRefusalWatch() {
    XSetErrorHandler(previousHandler);
    watchedDisplay = nullptr;
    previousHandler = nullptr;
}

bool ReadScreenMode(Display* display, ScreenMode* current) {
    RandrScreen screen;
    if (!OpenScreen(display, &screen)) {
        return false;
    }
    const XRRModeInfo* mode = FindModeInfo(screen.resources, screen.crtc->mode);
    if (mode != nullptr) {
        *current =
            ScreenMode{mode->id, static_cast<int>(mode->width), static_cast<int>(mode->height)};
    }
    CloseScreen(&screen);
    return mode != nullptr;
}

bool ScreenHasMode(Display* display, XID mode) {
    RandrScreen screen;
    if (!OpenScreen(display, &screen)) {
        return false;
    }
    const bool found = FindOutputMode(screen, mode) != nullptr;
    CloseScreen(&screen);
    return found;
}

bool SetScreenMode(Display* display, XID id) {
    RandrScreen screen;
    if (!OpenScreen(display, &screen)) {
        return false;
    }
    const XRRModeInfo* mode = FindOutputMode(screen, id);
    if (mode == nullptr) {
        CloseScreen(&screen);
        return false;
    }
    const int width = static_cast<int>(mode->width);
    const int height = static_cast<int>(mode->height);
    // The output must always fit the screen: the screen grows before the output's mode changes
    // and shrinks to the mode after it.
    const ScreenSize root = RootSize(screen);
    SetScreenSize(screen, std::max(width, root.width), std::max(height, root.height));
    // The controller keeps every output it drives, the mirrors of the primary one among them.
    const Status status = XRRSetCrtcConfig(
        display, screen.resources, screen.output->crtc, CurrentTime, screen.crtc->x, screen.crtc->y,
        id, screen.crtc->rotation, screen.crtc->outputs, screen.crtc->noutput);
    if (status == RRSetConfigSuccess) {
        SetScreenSize(screen, width, height);
    }
    CloseScreen(&screen);
    return status == RRSetConfigSuccess && !TakeRefusal(display);
}
