// The page's side of the browser shell, written in JavaScript (page_library.js), and the shell's
// functions that it calls back.
#pragma once

extern "C" {

// Starts the translation of the scene's OpenGL 1.1 on the current WebGL context
// (fixed_function_gl.js).
void WebStartFixedFunctionGl();

// Copies the first size bytes of the localStorage item in UTF-8 into text, with no NUL after them;
// returns its whole length in bytes, or -1 when there is none or the page may not read its
// storage.
int WebCopyStoredItem(const char* name, char* text, int size);

// What storing a localStorage item came to.
enum StoreItemResult { StoreItemStored = 0, StoreItemFull = 1, StoreItemRefused = 2 };
// Stores the size bytes of text (UTF-8, no NUL) as the localStorage item, replacing it whole, or
// leaves the item as it was.
int WebStoreItem(const char* name, const char* text, int size);

// Shows the text in the page's element of that id, after its text on a line of its own when
// append is not 0.
void WebSetElementText(const char* id, const char* text, int append);

// The canvas's container fullscreen, or the page back from fullscreen; a refusal is told on the
// console.
void WebToggleFullscreen();

// Copies the data-key of the page's element at index into name and listens to its presses; 0
// past the last element.
int WebListenToKeyElement(int index, char* name, int size);

// Calls WebPadConnected at each gamepadconnected event.
void WebListenForPads();

// Calls WebPixelRatioChanged whenever the device pixel ratio changes.
void WebWatchPixelRatio();

// Whether the page has the focus now.
int WebPageHasFocus();

// Called back by the page.
void WebKeyElementChanged(int index, int down);
void WebFullscreenElementClicked();
void WebPadConnected();
void WebPixelRatioChanged();

}  // extern "C"
