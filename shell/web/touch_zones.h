// Touch on the canvas: a finger that comes down on the left third of the scene holds the Left
// action, on the middle third Drop, on the right third Right, until it goes up; as the pads do,
// whatever keys the player bound.
#pragma once

// Listens to the canvas's touches.
void StartTouchZones();
