// The OpenGL 1.1 calls of the scene translated to WebGL 1: its matrices, its color, texturing on or
// off, its client arrays and its glBegin/glEnd batches become one shader program and one buffer.
// The other calls (textures, viewport, clear) are WebGL's own. Nothing here allocates per frame.
mergeInto(LibraryManager.library, {
  $FixedGl: {
    // The most vertices one draw may send: the board and the piece as quads, each two triangles.
    mostVertices: 103 * 6,
    // x, y, s, t of each vertex as the shader takes it, and of the glBegin batch as it was given.
    vertices: null,
    begunVertices: null,
    // The first `count` vertices of `vertices` by count, made once each, so that a draw sends only
    // what it draws and allocates nothing.
    verticesSent: [],
    // A quad's corners as two triangles.
    quadCorners: [0, 1, 2, 0, 2, 3],
    buffer: null,
    program: null,
    projectionAt: null,
    colorAt: null,
    texturedAt: null,
    matrixMode: 0x1700,
    projection: null,
    modelView: null,
    combined: null,
    scratch: null,
    color: null,
    textured: false,
    vertexArray: false,
    texCoordArray: false,
    vertexPointer: 0,
    texCoordPointer: 0,
    // The glBegin batch: its mode, its vertices so far and the texture coordinate now.
    beginMode: -1,
    begun: 0,
    texCoord: null,

    SetCapability: function (capability, on) {
      if (capability == 0x0DE1) {
        FixedGl.textured = on;
      } else if (capability != 0x0B10 && capability != 0x0B20) {
        if (on) {
          GLctx.enable(capability);
        } else {
          GLctx.disable(capability);
        }
      }
    },

    SetClientArray: function (array, on) {
      if (array == 0x8074) {
        FixedGl.vertexArray = on;
      } else if (array == 0x8078) {
        FixedGl.texCoordArray = on;
      }
    },

    Identity: function (matrix) {
      matrix.fill(0);
      matrix[0] = matrix[5] = matrix[10] = matrix[15] = 1;
    },

    // The current matrix times the given column-major one, as glMultMatrix does.
    MultiplyCurrent: function (by) {
      var matrix = FixedGl.matrixMode == 0x1701 ? FixedGl.projection : FixedGl.modelView;
      FixedGl.Multiply(matrix, by, FixedGl.scratch);
      matrix.set(FixedGl.scratch);
    },

    Multiply: function (a, b, into) {
      for (var column = 0; column < 4; ++column) {
        for (var row = 0; row < 4; ++row) {
          var sum = 0;
          for (var k = 0; k < 4; ++k) {
            sum += a[k * 4 + row] * b[column * 4 + k];
          }
          into[column * 4 + row] = sum;
        }
      }
    },

    Shader: function (type, source) {
      var shader = GLctx.createShader(type);
      GLctx.shaderSource(shader, source);
      GLctx.compileShader(shader);
      return shader;
    },

    Start: function () {
      FixedGl.vertices = new Float32Array(FixedGl.mostVertices * 4);
      FixedGl.begunVertices = new Float32Array(FixedGl.mostVertices * 4);
      FixedGl.verticesSent = [];
      FixedGl.projection = new Float32Array(16);
      FixedGl.modelView = new Float32Array(16);
      FixedGl.combined = new Float32Array(16);
      FixedGl.scratch = new Float32Array(16);
      FixedGl.color = new Float32Array([1, 1, 1, 1]);
      FixedGl.texCoord = new Float32Array(2);
      FixedGl.Identity(FixedGl.projection);
      FixedGl.Identity(FixedGl.modelView);
      var program = GLctx.createProgram();
      GLctx.attachShader(program, FixedGl.Shader(GLctx.VERTEX_SHADER,
        'uniform mat4 projection; attribute vec2 position; attribute vec2 texCoord;' +
        'varying vec2 at;' +
        'void main() { at = texCoord; gl_Position = projection * vec4(position, 0.0, 1.0); }'));
      // Texels as the desktop's GL samples them: high precision where the device has it, so that
      // every texel of a 512-wide picture is hit.
      GLctx.attachShader(program, FixedGl.Shader(GLctx.FRAGMENT_SHADER,
        '#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n#else\nprecision mediump float;\n#endif\n' +
        'uniform vec4 color; uniform bool textured; uniform sampler2D picture; varying vec2 at;' +
        'void main() { gl_FragColor = textured ? color * texture2D(picture, at) : color; }'));
      GLctx.bindAttribLocation(program, 0, 'position');
      GLctx.bindAttribLocation(program, 1, 'texCoord');
      GLctx.linkProgram(program);
      GLctx.useProgram(program);
      FixedGl.program = program;
      FixedGl.projectionAt = GLctx.getUniformLocation(program, 'projection');
      FixedGl.colorAt = GLctx.getUniformLocation(program, 'color');
      FixedGl.texturedAt = GLctx.getUniformLocation(program, 'textured');
      GLctx.uniform1i(GLctx.getUniformLocation(program, 'picture'), 0);
      FixedGl.buffer = GLctx.createBuffer();
      GLctx.bindBuffer(GLctx.ARRAY_BUFFER, FixedGl.buffer);
      GLctx.bufferData(GLctx.ARRAY_BUFFER, FixedGl.vertices.byteLength, GLctx.DYNAMIC_DRAW);
      GLctx.enableVertexAttribArray(0);
      GLctx.enableVertexAttribArray(1);
      GLctx.vertexAttribPointer(0, 2, GLctx.FLOAT, false, 16, 0);
      GLctx.vertexAttribPointer(1, 2, GLctx.FLOAT, false, 16, 8);
      FixedGl.beginMode = -1;
      FixedGl.begun = 0;
    },

    // Vertex `index` of the client arrays into place `at` of the shader's vertices.
    CopyArrayVertex: function (index, at) {
      var vertex = FixedGl.vertexPointer >> 2;
      var texCoord = FixedGl.texCoordPointer >> 2;
      FixedGl.vertices[at * 4] = HEAPF32[vertex + index * 2];
      FixedGl.vertices[at * 4 + 1] = HEAPF32[vertex + index * 2 + 1];
      FixedGl.vertices[at * 4 + 2] = FixedGl.texCoordArray ? HEAPF32[texCoord + index * 2] : 0;
      FixedGl.vertices[at * 4 + 3] = FixedGl.texCoordArray ? HEAPF32[texCoord + index * 2 + 1] : 0;
    },

    // Vertex `index` of the glBegin batch into place `at` of the shader's vertices.
    CopyBegunVertex: function (index, at) {
      for (var k = 0; k < 4; ++k) {
        FixedGl.vertices[at * 4 + k] = FixedGl.begunVertices[index * 4 + k];
      }
    },

    // Sends `count` of the shader's vertices in the state the calls set.
    Draw: function (mode, count) {
      FixedGl.Multiply(FixedGl.projection, FixedGl.modelView, FixedGl.combined);
      GLctx.uniformMatrix4fv(FixedGl.projectionAt, false, FixedGl.combined);
      GLctx.uniform4fv(FixedGl.colorAt, FixedGl.color);
      GLctx.uniform1i(FixedGl.texturedAt, FixedGl.textured ? 1 : 0);
      var sent = FixedGl.verticesSent[count];
      if (sent === undefined) {
        sent = FixedGl.verticesSent[count] = FixedGl.vertices.subarray(0, count * 4);
      }
      GLctx.bufferSubData(GLctx.ARRAY_BUFFER, 0, sent);
      GLctx.drawArrays(mode, 0, count);
    },

    // The vertices of a draw, from the client arrays (from `first` on) or from the glBegin batch,
    // with each quad's four corners made two triangles, as the desktop's GL splits them.
    DrawVertices: function (mode, first, count, fromArrays) {
      var quads = mode == 0x0007;
      var sent = quads ? Math.min(Math.floor(count / 4) * 6, FixedGl.mostVertices)
                       : Math.min(count, FixedGl.mostVertices);
      for (var at = 0; at < sent; ++at) {
        var index = quads ? (at - at % 6) / 6 * 4 + FixedGl.quadCorners[at % 6] : at;
        if (fromArrays) {
          FixedGl.CopyArrayVertex(first + index, at);
        } else {
          FixedGl.CopyBegunVertex(index, at);
        }
      }
      FixedGl.Draw(quads ? GLctx.TRIANGLES : mode, sent);
    },
  },

  WebStartFixedFunctionGl__deps: ['$FixedGl'],
  WebStartFixedFunctionGl: function () {
    FixedGl.Start();
  },

  glMatrixMode__deps: ['$FixedGl'],
  glMatrixMode: function (mode) {
    FixedGl.matrixMode = mode;
  },

  glLoadIdentity__deps: ['$FixedGl'],
  glLoadIdentity: function () {
    FixedGl.Identity(FixedGl.matrixMode == 0x1701 ? FixedGl.projection : FixedGl.modelView);
  },

  gluOrtho2D__deps: ['$FixedGl'],
  gluOrtho2D: function (left, right, bottom, top) {
    var m = FixedGl.combined;
    FixedGl.Identity(m);
    m[0] = 2 / (right - left);
    m[5] = 2 / (top - bottom);
    m[10] = -1;
    m[12] = -(right + left) / (right - left);
    m[13] = -(top + bottom) / (top - bottom);
    FixedGl.MultiplyCurrent(m);
  },

  gluPerspective__deps: ['$FixedGl'],
  gluPerspective: function (fovy, aspect, near, far) {
    var m = FixedGl.combined;
    var f = 1 / Math.tan(fovy * Math.PI / 360);
    m.fill(0);
    m[0] = f / aspect;
    m[5] = f;
    m[10] = (far + near) / (near - far);
    m[11] = -1;
    m[14] = 2 * far * near / (near - far);
    FixedGl.MultiplyCurrent(m);
  },

  glColor3f__deps: ['$FixedGl'],
  glColor3f: function (red, green, blue) {
    FixedGl.color[0] = red;
    FixedGl.color[1] = green;
    FixedGl.color[2] = blue;
  },

  // Texturing is the shader's choice; point and line smoothing have no WebGL counterpart and are
  // left off, as their hints are (the tests compare grid lines loosely for that reason).
  glEnable__deps: ['$FixedGl'],
  glEnable: function (capability) {
    FixedGl.SetCapability(capability, true);
  },

  glDisable__deps: ['$FixedGl'],
  glDisable: function (capability) {
    FixedGl.SetCapability(capability, false);
  },

  glHint: function () {},

  glEnableClientState__deps: ['$FixedGl'],
  glEnableClientState: function (array) {
    FixedGl.SetClientArray(array, true);
  },

  glDisableClientState__deps: ['$FixedGl'],
  glDisableClientState: function (array) {
    FixedGl.SetClientArray(array, false);
  },

  // The scene's arrays are two floats a vertex, tightly packed.
  glVertexPointer__deps: ['$FixedGl'],
  glVertexPointer: function (size, type, stride, pointer) {
    FixedGl.vertexPointer = pointer;
  },

  glTexCoordPointer__deps: ['$FixedGl'],
  glTexCoordPointer: function (size, type, stride, pointer) {
    FixedGl.texCoordPointer = pointer;
  },

  glDrawArrays__deps: ['$FixedGl'],
  glDrawArrays: function (mode, first, count) {
    if (FixedGl.vertexArray) {
      FixedGl.DrawVertices(mode, first, count, true);
    }
  },

  glBegin__deps: ['$FixedGl'],
  glBegin: function (mode) {
    FixedGl.beginMode = mode;
    FixedGl.begun = 0;
  },

  glTexCoord2f__deps: ['$FixedGl'],
  glTexCoord2f: function (s, t) {
    FixedGl.texCoord[0] = s;
    FixedGl.texCoord[1] = t;
  },

  glVertex2f__deps: ['$FixedGl'],
  glVertex2f: function (x, y) {
    if (FixedGl.begun >= FixedGl.mostVertices) {
      return;
    }
    var at = FixedGl.begun * 4;
    FixedGl.begunVertices[at] = x;
    FixedGl.begunVertices[at + 1] = y;
    FixedGl.begunVertices[at + 2] = FixedGl.texCoord[0];
    FixedGl.begunVertices[at + 3] = FixedGl.texCoord[1];
    ++FixedGl.begun;
  },

  glEnd__deps: ['$FixedGl'],
  glEnd: function () {
    FixedGl.DrawVertices(FixedGl.beginMode, 0, FixedGl.begun, false);
    FixedGl.beginMode = -1;
    FixedGl.begun = 0;
  },
});
