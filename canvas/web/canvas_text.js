// The browser's text for the drawing services: fonts, runs measured and drawn through the 2D
// context of an offscreen canvas, and the drawn pixels copied into an image in the program's memory.
mergeInto(LibraryManager.library, {
  // One scratch canvas for every font: a run is drawn into its top-left corner, then read back.
  // The newer members of the 2D context go by quoted names, which a minifier leaves alone.
  $CanvasText: {
    context: null,
    fonts: [],  // the CSS font of each font number; null where a font was deleted
    contextFont: -1,  // the font number set in the context, -1 after a resize resets it
    run: null,  // the run being drawn between WebBeginTextRun and WebEndTextRun

    Context: function() {
      if (CanvasText.context === null) {
        var canvas = typeof OffscreenCanvas !== 'undefined'
          ? new OffscreenCanvas(1, 1) : document.createElement('canvas');
        CanvasText.context = canvas.getContext('2d', {'willReadFrequently': true});
      }
      return CanvasText.context;
    },

    // Widths as the other platforms give them: the glyphs' own advances, no kerning pairs.
    UseFont: function(font) {
      var context = CanvasText.Context();
      if (CanvasText.contextFont !== font) {
        context.font = CanvasText.fonts[font];
        context['fontKerning'] = 'none';
        context.textBaseline = 'alphabetic';
        CanvasText.contextFont = font;
      }
      return context;
    },

    // The single-byte characters read as Latin-1, as the Linux fonts read them.
    TextOf: function(text, length) {
      var result = '';
      for (var i = 0; i < length; ++i) {
        result += String.fromCharCode(HEAPU8[text + i]);
      }
      return result;
    },

    CellOf: function(css) {
      var context = CanvasText.Context();
      context.font = css;
      CanvasText.contextFont = -1;
      var metrics = context.measureText('');
      return {
        ascent: Math.round(metrics['fontBoundingBoxAscent']),
        descent: Math.round(metrics['fontBoundingBoxDescent']),
      };
    },
  },

  // The number of a font of this face whose cell (the font box's ascent plus descent, as the
  // browser rounds them) is cellHeight pixels; its ascent goes to *ascent. -1 on failure.
  WebMakeTextFont__deps: ['$CanvasText'],
  WebMakeTextFont: function(face, cellHeight, ascent) {
    var family = '"' + UTF8ToString(face).replace(/["\\]/g, '\\$&') + '", sans-serif';
    // The proportion at a large size gives the size; where the rounding of ascent and descent
    // misses the cell there, the smallest size that reaches it, or when the rounding skips the
    // cell height altogether, the largest size below it.
    var probe = CanvasText.CellOf('1000px ' + family);
    if (!(probe.ascent + probe.descent > 0)) {
      return -1;
    }
    var size = cellHeight * 1000 / (probe.ascent + probe.descent);
    var cell = CanvasText.CellOf(size + 'px ' + family);
    if (cell.ascent + cell.descent !== cellHeight) {
      var low = size / 2;
      var high = size * 2;
      for (var step = 0; step < 32; ++step) {
        var middle = (low + high) / 2;
        cell = CanvasText.CellOf(middle + 'px ' + family);
        if (cell.ascent + cell.descent >= cellHeight) {
          high = middle;
        } else {
          low = middle;
        }
      }
      cell = CanvasText.CellOf(high + 'px ' + family);
      size = cell.ascent + cell.descent === cellHeight ? high : low;
      cell = CanvasText.CellOf(size + 'px ' + family);
    }
    var css = size + 'px ' + family;
    var font = CanvasText.fonts.indexOf(null);
    if (font < 0) {
      font = CanvasText.fonts.length;
      CanvasText.fonts.push(null);
    }
    CanvasText.fonts[font] = css;
    HEAP32[ascent >> 2] = cell.ascent;
    return font;
  },

  WebDeleteTextFont__deps: ['$CanvasText'],
  WebDeleteTextFont: function(font) {
    CanvasText.fonts[font] = null;
    if (CanvasText.contextFont === font) {
      CanvasText.contextFont = -1;
    }
  },

  // The run's width in whole pixels, rounded to the nearest.
  WebMeasureText__deps: ['$CanvasText'],
  WebMeasureText: function(font, text, length) {
    var context = CanvasText.UseFont(font);
    return Math.round(context.measureText(CanvasText.TextOf(text, length)).width);
  },

  // Starts a run whose cells span width by cellHeight pixels from device (x, y) of an image:
  // paints the cells white in the scratch canvas, which also holds a margin of a cell around them
  // for glyphs reaching out of their cells, all clipped to the image. False when nothing of it
  // lands in the image.
  WebBeginTextRun__deps: ['$CanvasText'],
  WebBeginTextRun: function(font, color, text, length, x, y, width, cellHeight, ascent,
                            imageWidth, imageHeight) {
    var left = Math.max(x - cellHeight, 0);
    var top = Math.max(y - cellHeight, 0);
    var right = Math.min(x + width + cellHeight, imageWidth);
    var bottom = Math.min(y + 2 * cellHeight, imageHeight);
    if (left >= right || top >= bottom) {
      return 0;
    }
    var canvas = CanvasText.Context().canvas;
    if (canvas.width < right - left || canvas.height < bottom - top) {
      canvas.width = Math.max(canvas.width, right - left);
      canvas.height = Math.max(canvas.height, bottom - top);
      CanvasText.contextFont = -1;
    }
    var context = CanvasText.UseFont(font);
    context.clearRect(0, 0, right - left, bottom - top);
    context.fillStyle = '#ffffff';
    context.fillRect(x - left, y - top, width, cellHeight);
    var red = color & 255;
    var green = (color >> 8) & 255;
    var blue = (color >> 16) & 255;
    context.fillStyle = 'rgb(' + red + ',' + green + ',' + blue + ')';
    CanvasText.run = {
      text: CanvasText.TextOf(text, length), left: left, top: top, right: right, bottom: bottom,
      x: x, y: y, width: width, cellHeight: cellHeight, baseline: y - top + ascent,
      red: red, green: green, blue: blue,
    };
    return 1;
  },

  // Draws the characters from start to end of the run, placed after the characters before them
  // and extra pixels of justification.
  WebDrawTextPiece__deps: ['$CanvasText'],
  WebDrawTextPiece: function(start, end, extra) {
    var run = CanvasText.run;
    var context = CanvasText.context;
    var pen = context.measureText(run.text.substring(0, start)).width;
    context.fillText(run.text.substring(start, end), run.x - run.left + pen + extra, run.baseline);
  },

  // Copies the run into the image (blue, green, red bytes, rows bottom-up): the cells as drawn,
  // the glyphs outside them blended over what the image holds by their coverage.
  WebEndTextRun__deps: ['$CanvasText'],
  WebEndTextRun: function(pixels, imageWidth, imageHeight) {
    var run = CanvasText.run;
    var columns = run.right - run.left;
    var drawn = CanvasText.context.getImageData(0, 0, columns, run.bottom - run.top).data;
    for (var deviceY = run.top; deviceY < run.bottom; ++deviceY) {
      var inCellRows = deviceY >= run.y && deviceY < run.y + run.cellHeight;
      var from = (deviceY - run.top) * columns * 4;
      var to = pixels + ((imageHeight - 1 - deviceY) * imageWidth + run.left) * 4;
      for (var deviceX = run.left; deviceX < run.right; ++deviceX, from += 4, to += 4) {
        var coverage = drawn[from + 3];
        if (coverage === 0) {
          continue;
        }
        if (inCellRows && deviceX >= run.x && deviceX < run.x + run.width) {
          HEAPU8[to] = drawn[from + 2];
          HEAPU8[to + 1] = drawn[from + 1];
          HEAPU8[to + 2] = drawn[from];
          continue;
        }
        var under = 255 - coverage;
        HEAPU8[to] = (HEAPU8[to] * under + run.blue * coverage + 127) / 255;
        HEAPU8[to + 1] = (HEAPU8[to + 1] * under + run.green * coverage + 127) / 255;
        HEAPU8[to + 2] = (HEAPU8[to + 2] * under + run.red * coverage + 127) / 255;
      }
    }
    CanvasText.run = null;
  },
});
