// The X server's events of the game window, as SDL's window-system events.
#include "shell/sdl/x11_window_events.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace {

// The X server's event of the given type for the window, or null.
const XEvent* X11EventOf(const SDL_Event& event, SDL_Window* window) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    const XEvent& xEvent = event.syswm.msg->msg.x11.event;
    return xEvent.xany.window == info.info.x11.window ? &xEvent : nullptr;
}

}  // namespace

void ReceiveWindowSystemEvents() {
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool IsWindowConfigured(const SDL_Event& event, SDL_Window* window) {
    const XEvent* xEvent = X11EventOf(event, window);
    return xEvent != nullptr && xEvent->type == ConfigureNotify;
}

bool IsFocusChange(const SDL_Event& event, SDL_Window* window) {
    const XEvent* xEvent = X11EventOf(event, window);
    return xEvent != nullptr && (xEvent->type == FocusIn || xEvent->type == FocusOut);
}
