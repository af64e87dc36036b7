#pragma once

#include <string>

#include "platform/keyboard.h"

class QKeyEvent;

namespace platform {

// vkNone for a key that has no code.
TVirtualKey ToVirtualKey(const QKeyEvent& event);

// What a player calls the key, such as "Left" or "Num +"; empty for vkNone.
std::string KeyName(TVirtualKey key);

}  // namespace platform
