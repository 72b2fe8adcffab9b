// What the scene takes from the settings: the tiles' palette and the style of the marks.
#pragma once

#include "session/settings.h"

// Gives the scene the palette and the style of the marks that the settings choose; before the
// start-up build, which takes the tiles' colors.
void UseSceneSettings(const Settings& settings);
