// The page's size, density, visibility and focus, as the window's changes on the desktop.
#include "shell/web/page_watch.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "session/frames.h"
#include "session/pad_input.h"
#include "session/shell_services.h"
#include "shell/web/canvas_view.h"
#include "shell/web/frame_schedule.h"
#include "shell/web/page_library.h"

namespace {

// Each event below brings news of only one of these two, so both are kept for the answer that
// needs them together.
bool pageShown = true;
bool pageFocused = true;

// Called after either flag changes: a page shown but without the focus gives false, as a hidden
// one does.
void TellPadsTheFocus() {
    PadFocusChanged(pageShown && pageFocused, ReadTick());
}

// The session hears of a change only when the fit reports one, but frames are scheduled either
// way.
void RefitCanvas() {
    if (FitCanvasToPage()) {
        WindowChanged();
    }
    ScheduleFrames();
}

EM_BOOL PageResized(int, const EmscriptenUiEvent*, void*) {
    RefitCanvas();
    return EM_FALSE;
}

EM_BOOL FullscreenChanged(int, const EmscriptenFullscreenChangeEvent*, void*) {
    RefitCanvas();
    return EM_FALSE;
}

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    pageShown = !event->hidden;
    TellPadsTheFocus();
    SetPageVisible(pageShown);
    return EM_FALSE;
}

// Serves both focus and blur: any event type but focus leaves the flag false.
EM_BOOL FocusChanged(int eventType, const EmscriptenFocusEvent*, void*) {
    pageFocused = eventType == EMSCRIPTEN_EVENT_FOCUS;
    TellPadsTheFocus();
    ScheduleFrames();
    return EM_FALSE;
}

}  // namespace

// Called from JavaScript, so it must be kept from the linker, which sees no caller in C++.
EMSCRIPTEN_KEEPALIVE void WebPixelRatioChanged() {
    RefitCanvas();
}

void StartPageWatch() {
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, PageResized);
    emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_FALSE,
                                             FullscreenChanged);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, VisibilityChanged);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, FocusChanged);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, FocusChanged);
    WebWatchPixelRatio();
    // The callbacks tell only of later changes, so a page opened in a background tab would count
    // as shown without this first reading.
    EmscriptenVisibilityChangeEvent visibility{};
    emscripten_get_visibility_status(&visibility);
    pageShown = !visibility.hidden;
    pageFocused = WebPageHasFocus() != 0;
    TellPadsTheFocus();
    SetPageVisible(pageShown);
}
