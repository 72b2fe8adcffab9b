// The page's side of the browser shell, in the page's own JavaScript: what emscripten's html5.h
// does not reach. Each function is declared for the shell's C++ in page_library.h.
mergeInto(LibraryManager.library, {
  // A page whose storage is refused (a sandboxed frame, storage turned off) plays without
  // settings or best score, and the console says why.
  WebCopyStoredItem: function (name, text, size) {
    let item = null;
    try {
      item = localStorage.getItem(UTF8ToString(name));
    } catch (refused) {
      console.warn('quenvel2: ' + UTF8ToString(name) + ' cannot be read: ' + refused.message);
    }
    if (item === null) {
      return -1;
    }
    const bytes = new TextEncoder().encode(item);
    HEAPU8.set(bytes.subarray(0, size), text);
    return bytes.length;
  },

  // setItem stores the value whole or throws and leaves the old one: a full storage throws
  // QuotaExceededError, a refused one a SecurityError. The session tells the player of either.
  WebStoreItem: function (name, text, size) {
    try {
      localStorage.setItem(UTF8ToString(name), UTF8ToString(text, size));
      return 0;
    } catch (refused) {
      return refused.name === 'QuotaExceededError' ? 1 : 2;
    }
  },

  WebSetElementText: function (id, text, append) {
    const element = document.getElementById(UTF8ToString(id));
    if (!element) {
      return;
    }
    const line = UTF8ToString(text);
    element.textContent = append && element.textContent ? element.textContent + '\n' + line : line;
    element.hidden = false;
  },

  // The container is the canvas's parent, so that the page's buttons beside the scene come along.
  WebToggleFullscreen: function () {
    const tell = (refused) => console.warn('quenvel2: fullscreen: ' + refused.message);
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(tell);
      return;
    }
    const container = document.getElementById('game').parentElement;
    if (container.requestFullscreen) {
      container.requestFullscreen().catch(tell);
    }
  },

  // A press of a data-key element leaves the keyboard focus on the canvas. A pointer that presses a
  // key's element is captured, so that its release comes to the element wherever it goes up.
  WebListenToKeyElement: function (index, name, size) {
    const element = document.querySelectorAll('[data-key]')[index];
    if (!element) {
      return 0;
    }
    const key = element.dataset.key;
    stringToUTF8(key, name, size);
    element.addEventListener('mousedown', (event) => event.preventDefault());
    element.addEventListener('contextmenu', (event) => event.preventDefault());
    if (key == 'fullscreen') {
      element.addEventListener('click', () => _WebFullscreenElementClicked());
      return 1;
    }
    element.addEventListener('pointerdown', (event) => {
      element.setPointerCapture(event.pointerId);
      _WebKeyElementChanged(index, 1);
    });
    const release = () => _WebKeyElementChanged(index, 0);
    element.addEventListener('pointerup', release);
    element.addEventListener('pointercancel', release);
    return 1;
  },

  // The gamepadconnected event only starts the polling: the pads are read from the browser's list,
  // the same for a pad that came before the page and for one that comes later.
  WebListenForPads: function () {
    addEventListener('gamepadconnected', () => _WebPadConnected());
  },

  // A screen of another density (the window moved to another monitor) changes the device pixel
  // ratio without resizing the page: a media query of the ratio now tells when it no longer holds.
  WebWatchPixelRatio: function () {
    const watch = () => {
      matchMedia('(resolution: ' + devicePixelRatio + 'dppx)').addEventListener('change', () => {
        _WebPixelRatioChanged();
        watch();
      }, { once: true });
    };
    watch();
  },

  WebPageHasFocus: function () {
    return document.hasFocus();
  },
});
