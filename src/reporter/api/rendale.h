#pragma once

#include <cstdint>

// The interface of Rendale.dll, which tells the lobby site how a battle is getting on. The site is
// the setting LobbyHost beside the library. Its functions are called from one thread.
namespace reporter {

constexpr const char* kLibraryName = "Rendale.dll";

using TInitRendale = bool();
using TDoneRendale = bool();

// A count of 0 or less closes the session. Blocks for a few seconds at most, and answers whether
// the report was sent, not what the site made of it.
using TUpdateSessionState = bool(const char* sessionId, int32_t joined);
using TSessionDismissed = bool(const char* sessionId);

}  // namespace reporter
