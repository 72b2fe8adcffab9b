// The X display's screen mode read and set through RandR, beside SDL, for the modes that SDL of
// one copy of the game cannot know: those another copy left behind.
#include "shell/sdl/x11_screen_mode.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>

namespace {

// What one call needs of the display: its connection, its resources and the lit output, and the
// error handler to put back when it is closed.
struct RandrScreen {
    XErrorHandler previousHandler = nullptr;
    Display* display = nullptr;
    Window root = 0;
    XRRScreenResources* resources = nullptr;
    XRROutputInfo* output = nullptr;
    RROutput outputId = 0;
    XRRCrtcInfo* crtc = nullptr;
};

bool refusedRequest = false;

// A refused request (an output that went away, a mode the server will not set) ends neither the
// game nor SDL's own use of the display; the call that made it fails.
int NoteRefusal(Display*, XErrorEvent*) {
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
    if (screen->display != nullptr) {
        XCloseDisplay(screen->display);
        XSetErrorHandler(screen->previousHandler);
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
    screen->outputId = outputId;
    return true;
}

// The primary output, as SDL takes it, or else the first one that is lit.
bool OpenScreen(RandrScreen* screen) {
    int eventBase = 0;
    int errorBase = 0;
    screen->display = XOpenDisplay(nullptr);
    if (screen->display == nullptr) {
        return false;
    }
    refusedRequest = false;
    screen->previousHandler = XSetErrorHandler(NoteRefusal);
    if (!XRRQueryExtension(screen->display, &eventBase, &errorBase)) {
        CloseScreen(screen);
        return false;
    }
    screen->root = DefaultRootWindow(screen->display);
    screen->resources = XRRGetScreenResourcesCurrent(screen->display, screen->root);
    if (screen->resources == nullptr) {
        CloseScreen(screen);
        return false;
    }
    bool found = TakeOutput(screen, XRRGetOutputPrimary(screen->display, screen->root));
    for (int index = 0; !found && index < screen->resources->noutput; ++index) {
        found = TakeOutput(screen, screen->resources->outputs[index]);
    }
    if (found) {
        screen->crtc = XRRGetCrtcInfo(screen->display, screen->resources, screen->output->crtc);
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

// The output's mode of the size, or 0.
RRMode FindOutputMode(const RandrScreen& screen, ScreenSize size) {
    for (int index = 0; index < screen.output->nmode; ++index) {
        const XRRModeInfo* mode = FindModeInfo(screen.resources, screen.output->modes[index]);
        if (mode != nullptr && static_cast<int>(mode->width) == size.width &&
            static_cast<int>(mode->height) == size.height) {
            return mode->id;
        }
    }
    return 0;
}

// The screen's size in millimetres follows the pixels, as the display measured it before.
void SetScreenSize(const RandrScreen& screen, int width, int height) {
    const int number = DefaultScreen(screen.display);
    const int widthMm = DisplayWidthMM(screen.display, number) * width /
                        std::max(1, DisplayWidth(screen.display, number));
    const int heightMm = DisplayHeightMM(screen.display, number) * height /
                         std::max(1, DisplayHeight(screen.display, number));
    XRRSetScreenSize(screen.display, screen.root, width, height, std::max(1, widthMm),
                     std::max(1, heightMm));
}

}  // namespace

bool ReadScreenMode(ScreenSize* size) {
    RandrScreen screen;
    if (!OpenScreen(&screen)) {
        return false;
    }
    const XRRModeInfo* mode = FindModeInfo(screen.resources, screen.crtc->mode);
    if (mode != nullptr) {
        *size = ScreenSize{static_cast<int>(mode->width), static_cast<int>(mode->height)};
    }
    CloseScreen(&screen);
    return mode != nullptr;
}

bool ScreenHasMode(ScreenSize size) {
    RandrScreen screen;
    if (!OpenScreen(&screen)) {
        return false;
    }
    const bool found = FindOutputMode(screen, size) != 0;
    CloseScreen(&screen);
    return found;
}

bool SetScreenMode(ScreenSize size) {
    RandrScreen screen;
    if (!OpenScreen(&screen)) {
        return false;
    }
    const RRMode mode = FindOutputMode(screen, size);
    if (mode == 0) {
        CloseScreen(&screen);
        return false;
    }
    // The output must always fit the screen: the screen grows before the output's mode changes
    // and shrinks to the mode after it.
    const int number = DefaultScreen(screen.display);
    SetScreenSize(screen, std::max(size.width, DisplayWidth(screen.display, number)),
                  std::max(size.height, DisplayHeight(screen.display, number)));
    const Status status = XRRSetCrtcConfig(screen.display, screen.resources, screen.output->crtc,
                                           CurrentTime, screen.crtc->x, screen.crtc->y, mode,
                                           screen.crtc->rotation, &screen.outputId, 1);
    if (status == RRSetConfigSuccess) {
        SetScreenSize(screen, size.width, size.height);
    }
    XSync(screen.display, False);
    const bool refused = refusedRequest;
    CloseScreen(&screen);
    return status == RRSetConfigSuccess && !refused;
}
