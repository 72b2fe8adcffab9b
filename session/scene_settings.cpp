// What the scene takes from the settings, apart from the start so that the simulator shares it.
#include "session/scene_settings.h"

void UseSceneSettings(const Settings& settings) {
    UseTilePalette(settings.tiles);
    UseBlinkStyle(settings.blink);
}
