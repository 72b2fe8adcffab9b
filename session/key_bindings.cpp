// What the keys of the keyboard do in the game, and the codes the rules read for each action.
#include "session/key_bindings.h"

#include "game/key_codes.h"

// Maps keys to actions by default, and actions to settings words and to the codes that index
// heldKeys; a key event passes through the table, then CodeOfAction.
KeyBindings DefaultKeyBindings() {
    // The empty braces zero the table, and zero is Action::None, so a key not set below does
    // nothing.
    KeyBindings bindings{};
    bindings.actionOf[KeyLeft] = Action::Left;
    bindings.actionOf[KeyKeypadLeft] = Action::Left;
    bindings.actionOf[KeyRight] = Action::Right;
    bindings.actionOf[KeyKeypadRight] = Action::Right;
    bindings.actionOf[KeySpace] = Action::Drop;
    bindings.actionOf[KeyEscape] = Action::Quit;
    bindings.actionOf[KeyF1] = Action::Help;
    return bindings;
}

const char* NameOfAction(Action action) {
    switch (action) {
        case Action::Left:
            return "left";
        case Action::Right:
            return "right";
        case Action::Drop:
            return "drop";
        case Action::Quit:
            return "quit";
        case Action::Help:
            return "help";
        case Action::None:
            break;
    }
    return "";
}

// Keys bound to one action share its code: Left and Keypad Left both give VkLeft.
int CodeOfAction(Action action) {
    switch (action) {
        case Action::Left:
            return VkLeft;
        case Action::Right:
            return VkRight;
        case Action::Drop:
            return VkSpace;
        case Action::Quit:
            return VkEscape;
        case Action::Help:
            return VkF1;
        case Action::None:
            break;
    }
    // KeyChanged ignores a negative code, so -1 never indexes heldKeys there.
    return -1;
}
