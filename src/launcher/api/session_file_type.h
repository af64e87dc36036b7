#pragma once

// What the lobby site, the browser and the launcher agree on. The installation script tells the
// desktop the same.
namespace launcher {

constexpr const char* kProgramName = "Quor32";
constexpr const char* kSessionFileType = "application/x-gravok-session";
constexpr const char* kSessionFileExtension = ".gravok";

constexpr int kMinPlayers = 2;
constexpr int kMaxPlayers = 11;
constexpr int kMinRounds = 1;
constexpr int kMaxRounds = 50;

}  // namespace launcher
