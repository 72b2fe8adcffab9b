// The page's elements with a data-key: data-key="Escape" (or any key's name as the settings file
// writes it) holds that key while pressed; data-key="fullscreen" toggles fullscreen when clicked.
#pragma once

// Finds the page's data-key elements and listens to them.
void StartKeyElements();
