#pragma once

#include <optional>

// Caps Lock as the X server holds it; nothing when the program runs on none.
std::optional<bool> X11_Caps_Lock();
