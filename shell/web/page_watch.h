// The page's own changes that the game answers: its size and the device pixel ratio (the canvas's
// backing store and the letterbox), fullscreen, whether it is shown (no frames while hidden) and
// whether it has the focus (the pads are heard only while it is shown and has it).
#pragma once

// Listens to the page's changes and takes its state now.
void StartPageWatch();
