// Runs in the page before its own scripts: counts WebGL draw calls, keeps each drawn frame's pixels
// and time unless the test turns that off, and stands in for navigator.getGamepads when the test gives it pads.
(() => {
  const probe = { drawCalls: 0, frames: 0, firstFrameMs: null, captures: [], capturing: true, pads: null };
  window.__quenvel2Probe = probe;

  // A frame is every draw call of one task: its pixels are read once that task's script is done,
  // before the browser shows it. Its time is that of its first draw call, which follows the tick
  // its update read by a moment: reading the pixels back may take long on a busy machine.
  let frameOpen = false;
  let frameDrawnAt = 0;
  function EndFrame(gl) {
    frameOpen = false;
    // From the start of the navigation, the page's time origin.
    probe.firstFrameMs ??= performance.now();
    ++probe.frames;
    if (!probe.capturing) {
      return;
    }
    const width = gl.drawingBufferWidth;
    const height = gl.drawingBufferHeight;
    const pixels = new Uint8Array(width * height * 4);
    gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
    probe.captures.push({ width, height, pixels, time: frameDrawnAt });
  }
  function Count(gl) {
    ++probe.drawCalls;
    if (!frameOpen) {
      frameOpen = true;
      frameDrawnAt = performance.now();
      queueMicrotask(() => EndFrame(gl));
    }
  }
  for (const name of ['drawArrays', 'drawElements']) {
    for (const context of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
      const original = context?.prototype[name];
      if (original) {
        context.prototype[name] = function (...args) {
          Count(this);
          return original.apply(this, args);
        };
      }
    }
  }

  // probe.pads: an array of { buttons: [bool...], axes: [number...] } or null for the browser's own.
  const realGetGamepads = navigator.getGamepads?.bind(navigator);
  navigator.getGamepads = () => {
    if (!probe.pads) {
      return realGetGamepads ? realGetGamepads() : [];
    }
    return probe.pads.map((pad, index) => pad && {
      id: 'Quenvel2 test pad', index, connected: true, mapping: 'standard', timestamp: performance.now(),
      buttons: pad.buttons.map((pressed) => ({ pressed, touched: pressed, value: pressed ? 1 : 0 })),
      axes: pad.axes.slice(),
    });
  };
})();
