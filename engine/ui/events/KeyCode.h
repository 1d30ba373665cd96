#pragma once
// Keys of a hardware keyboard (and the back button, which arrives as Escape).
#include <string>
#include <string_view>

namespace engine {

enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};

// "P", "Return", "Escape", "UpArrow", "Alpha1", ... (case ignored; a single digit or letter
// also names its key). KeyCode::None when unknown.
KeyCode KeyCodeFromName(std::string_view name);
std::string KeyCodeName(KeyCode key);

}  // namespace engine
