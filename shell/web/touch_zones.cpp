// The canvas's touches as the keys of three zones.
#include "shell/web/touch_zones.h"

#include <emscripten/html5.h>

#include "scene/letterbox.h"
#include "session/key_input.h"
#include "session/shell_services.h"
#include "shell/web/canvas_view.h"
#include "shell/web/frame_schedule.h"
#include "shell/web/page_keys.h"

namespace {

constexpr Key ZoneKeys[TouchZoneCount] = {KeyLeft, KeySpace, KeyRight};

// The fingers down, each by the browser's identifier with the zone it came down on; fingers past
// these are not heard.
constexpr int MostFingers = 10;
struct Finger {
    bool down;
    long identifier;
    int zone;
};
Finger fingers[MostFingers];
// How many fingers hold each zone: its key is down while any does.
int fingersOnZone[TouchZoneCount];

// The zone under a point of the canvas, by the scene's columns: the bars beside a letterboxed scene
// and the bands above and below it belong to the nearest third, so that a phone held upright plays
// with a thumb below the scene.
int ZoneAt(long canvasCssX) {
    const ViewportRect scene = LetterboxRect(DrawableWidth(), DrawableHeight());
    if (scene.width <= 0) {
        return 1;
    }
    const double x = static_cast<double>(canvasCssX) * PixelsPerCssPixel() - scene.x;
    const int third = static_cast<int>(x * TouchZoneCount / scene.width);
    return third < 0 ? 0 : (third >= TouchZoneCount ? TouchZoneCount - 1 : third);
}

void SetZoneHeld(int zone, int change, TickMs now) {
    const bool wasHeld = fingersOnZone[zone] > 0;
    fingersOnZone[zone] += change;
    if ((fingersOnZone[zone] > 0) != wasHeld) {
        KeyboardKeyChanged(FirstTouchZoneKey + zone, ZoneKeys[zone], !wasHeld, now);
    }
}

void FingerDown(const EmscriptenTouchPoint& touch, TickMs now) {
    for (Finger& finger : fingers) {
        if (!finger.down) {
            finger =
                Finger{.down = true, .identifier = touch.identifier, .zone = ZoneAt(touch.targetX)};
            SetZoneHeld(finger.zone, 1, now);
            return;
        }
    }
}

void FingerUp(const EmscriptenTouchPoint& touch, TickMs now) {
    for (Finger& finger : fingers) {
        if (finger.down && finger.identifier == touch.identifier) {
            finger.down = false;
            SetZoneHeld(finger.zone, -1, now);
            return;
        }
    }
}

// Every touch of the canvas is the game's: none scrolls, zooms or becomes a mouse click.
EM_BOOL TouchChanged(int eventType, const EmscriptenTouchEvent* event, void*) {
    const TickMs now = ReadTick();
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) {
            continue;
        }
        if (eventType == EMSCRIPTEN_EVENT_TOUCHSTART) {
            FingerDown(touch, now);
        } else if (eventType != EMSCRIPTEN_EVENT_TOUCHMOVE) {
            FingerUp(touch, now);
        }
    }
    ScheduleFrames();
    return EM_TRUE;
}

}  // namespace

void StartTouchZones() {
    emscripten_set_touchstart_callback(GameCanvas, nullptr, EM_FALSE, TouchChanged);
    emscripten_set_touchmove_callback(GameCanvas, nullptr, EM_FALSE, TouchChanged);
    emscripten_set_touchend_callback(GameCanvas, nullptr, EM_FALSE, TouchChanged);
    emscripten_set_touchcancel_callback(GameCanvas, nullptr, EM_FALSE, TouchChanged);
}
