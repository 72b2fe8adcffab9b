// Tests of the Linux shell's translation of SDL keys into Windows virtual-key codes.
#include <gtest/gtest.h>

#include "shell/sdl/key_mapping.h"

namespace {

TEST(KeyMappingTest, KeysGetTheirWindowsCodes) {
    const struct {
        SDL_Keycode key;
        int code;
    } cases[] = {
        {SDLK_LEFT, 37},  {SDLK_RIGHT, 39},  {SDLK_UP, 38},     {SDLK_DOWN, 40},
        {SDLK_SPACE, 32}, {SDLK_ESCAPE, 27}, {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13},
        {SDLK_a, 'A'},    {SDLK_z, 'Z'},     {SDLK_0, '0'},     {SDLK_9, '9'},
        {SDLK_F1, 112},   {SDLK_F12, 123},   {SDLK_F13, 124},   {SDLK_F24, 135},
        {SDLK_KP_0, 96},  {SDLK_KP_1, 97},   {SDLK_KP_9, 105},  {SDLK_LSHIFT, 16},
        {SDLK_RCTRL, 17}, {SDLK_PAGEUP, 33}, {SDLK_DELETE, 46}, {SDLK_AUDIOMUTE, -1},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(VirtualKeyOf(entry.key), entry.code) << SDL_GetKeyName(entry.key);
    }
}

TEST(KeyMappingTest, AltHeldAltItselfAndF10AreSystemKeys) {
    const struct {
        SDL_Keycode key;
        Uint16 mod;
        bool system;
    } cases[] = {
        {SDLK_LEFT, KMOD_NONE, false}, {SDLK_LEFT, KMOD_LALT, true}, {SDLK_SPACE, KMOD_RALT, true},
        {SDLK_LALT, KMOD_NONE, true},  {SDLK_F10, KMOD_NONE, true},  {SDLK_F9, KMOD_NONE, false},
        {SDLK_a, KMOD_LSHIFT, false},  {SDLK_a, KMOD_LCTRL, false},
    };
    for (const auto& entry : cases) {
        SDL_Keysym keysym{};
        keysym.sym = entry.key;
        keysym.mod = entry.mod;
        EXPECT_EQ(IsSystemKey(keysym), entry.system)
            << SDL_GetKeyName(entry.key) << " " << entry.mod;
    }
}

}  // namespace
