#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tests {

// What the scripted program wrote in the file that GRAVOK_TICK_LOG names. Boards are known by the
// peer's id, the player's own by 0.
struct TTickLog {
    std::map<int32_t, int64_t> Board;  // by tick: when it was taken, in nanoseconds
    std::map<uint32_t, std::map<int32_t, int64_t>> Mirrors;  // by peer and tick: when replayed
    int64_t MostLate = 0;                                    // milliseconds
    int64_t MostLateAt = 0;                                  // nanoseconds
    std::set<uint32_t> Left;
    std::map<uint32_t, std::string> Ends;  // each board's rows when the battle ended
};

TTickLog ReadTickLog(const std::filesystem::path& file);

// Each program's own id is the one that all the others have a mirror of, and it has not. Ids
// that cannot be told are missing.
std::map<uint32_t, const TTickLog*> ByOwnId(const std::vector<TTickLog>& logs);

}  // namespace tests
