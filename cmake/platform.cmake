# The platform choices of the build: the Windows cross build runs on Win32 with GDI and OLE, the
# native Linux build on SDL2 with FreeType, fontconfig and SDL_image, the browser build (emcmake)
# on the page's WebGL and Canvas 2D. Folders named after a platform hold that platform's code and
# are chosen here only.
if(EMSCRIPTEN)
  set(QUENVEL2_SERVICES web)
  set(QUENVEL2_SHELL web)
  # The page's transfer is its size: its release build is made as small as it goes.
  set(CMAKE_C_FLAGS_RELEASE "-Oz -DNDEBUG")
  set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
elseif(WIN32)
  set(QUENVEL2_SERVICES win32)
  set(QUENVEL2_SHELL win32)
else()
  set(QUENVEL2_SERVICES linux)
  set(QUENVEL2_SHELL sdl)
endif()
