#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// clang-format off
// The enumeration and the names that bindings use come from this one list.
#define TALVORAN_KEYS(KEY)                                                                                          \
    KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M) KEY(N) KEY(O) KEY(P) \
    KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z)                                           \
    KEY(Digit1) KEY(Digit2) KEY(Digit3) KEY(Digit4) KEY(Digit5) KEY(Digit6) KEY(Digit7) KEY(Digit8) KEY(Digit9)     \
    KEY(Digit0) KEY(F1) KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) KEY(F11) KEY(F12)  \
    KEY(Up) KEY(Down) KEY(Left) KEY(Right) KEY(Escape) KEY(Space) KEY(Enter) KEY(Tab) KEY(Backspace) KEY(Comma)     \
    KEY(Period) KEY(Slash) KEY(LeftShift) KEY(RightShift) KEY(LeftControl) KEY(RightControl) KEY(LeftAlt)           \
    KEY(RightAlt) KEY(MouseLeft) KEY(MouseRight) KEY(MouseMiddle)                                                   \
    KEY(PadA) KEY(PadB) KEY(PadX) KEY(PadY) KEY(PadBack) KEY(PadStart) KEY(PadLeftStick) KEY(PadRightStick)         \
    KEY(PadLeftShoulder) KEY(PadRightShoulder) KEY(PadLeftTrigger) KEY(PadRightTrigger)                             \
    KEY(PadUp) KEY(PadDown) KEY(PadLeft) KEY(PadRight)

// clang-format on

namespace talvoran {

/// Anything that is either down or up: on the keyboard, the mouse or a pad.
enum class Key : std::uint8_t {
#define TALVORAN_KEY(name) name,
    TALVORAN_KEYS(TALVORAN_KEY)
#undef TALVORAN_KEY
        Count
};

/// The sticks of a pad. Right and up are positive.
enum class PadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, Count };

std::string_view NameOf(Key key);
std::optional<Key> KeyNamed(std::string_view name);
std::optional<PadAxis> PadAxisNamed(std::string_view name);

}  // namespace talvoran
