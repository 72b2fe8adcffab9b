// Touch on the canvas: a finger that comes down on the left third of the scene holds Left, on the
// middle third Space, on the right third Right, until it goes up.
#pragma once

// Listens to the canvas's touches.
void StartTouchZones();
