// Tests of the Linux shell's translation of SDL keys into Windows virtual-key codes.
#include <gtest/gtest.h>

#include "shell/sdl/key_mapping.h"

namespace {

SDL_Keysym KeyWithModifiers(SDL_Keycode key, Uint16 modifiers) {
    SDL_Keysym keysym{};
    keysym.sym = key;
    keysym.mod = modifiers;
    return keysym;
}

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
        EXPECT_EQ(VirtualKeyOf(KeyWithModifiers(entry.key, KMOD_NUM)), entry.code)
            << SDL_GetKeyName(entry.key);
    }
}

// The keypad follows NumLock, with or without Caps Lock or Control; the keys around it never do.
TEST(KeyMappingTest, KeypadKeysFollowNumLock) {
    const struct {
        SDL_Keycode key;
        int withNumLock;
        int withoutNumLock;
    } cases[] = {
        {SDLK_KP_0, 96, 45},      {SDLK_KP_1, 97, 35},        {SDLK_KP_2, 98, 40},
        {SDLK_KP_3, 99, 34},      {SDLK_KP_4, 100, 37},       {SDLK_KP_5, 101, 12},
        {SDLK_KP_6, 102, 39},     {SDLK_KP_7, 103, 36},       {SDLK_KP_8, 104, 38},
        {SDLK_KP_9, 105, 33},     {SDLK_KP_PERIOD, 110, 46},  {SDLK_KP_ENTER, 13, 13},
        {SDLK_KP_PLUS, 107, 107}, {SDLK_KP_DIVIDE, 111, 111}, {SDLK_LEFT, 37, 37},
        {SDLK_4, '4', '4'},       {SDLK_HOME, 36, 36},
    };
    const Uint16 otherModifiers[] = {KMOD_NONE, KMOD_CAPS, KMOD_LCTRL};
    for (const auto& entry : cases) {
        for (const Uint16 other : otherModifiers) {
            EXPECT_EQ(VirtualKeyOf(KeyWithModifiers(entry.key, other | KMOD_NUM)),
                      entry.withNumLock)
                << SDL_GetKeyName(entry.key) << " with NumLock and " << other;
            EXPECT_EQ(VirtualKeyOf(KeyWithModifiers(entry.key, other)), entry.withoutNumLock)
                << SDL_GetKeyName(entry.key) << " without NumLock, with " << other;
        }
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
        EXPECT_EQ(IsSystemKey(KeyWithModifiers(entry.key, entry.mod)), entry.system)
            << SDL_GetKeyName(entry.key) << " " << entry.mod;
    }
}

}  // namespace
