/*
 * Reads the scripted program's log, one letter and its values per line, into a TTickLog, and then
 * finds out from several such logs which player wrote which. A log does not name its own player,
 * so ByOwnId() works that out from the mirrors.
 */
#include "tests/e2e/battle_driver/tick_log.h"

#include <fstream>
#include <sstream>

namespace tests {

TTickLog ReadTickLog(const std::filesystem::path& file) {
    TTickLog log;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        char kind = 0;
        uint32_t board = 0;
        int32_t tick = 0;
        int64_t nanoseconds = 0;
        words >> kind;
        if (kind == 'S' && words >> tick >> nanoseconds) {
            // emplace() keeps the first time if a tick occurs twice, here and for the mirrors.
            log.Board.emplace(tick, nanoseconds);
        } else if (kind == 'R' && words >> board >> tick >> nanoseconds) {
            log.Mirrors[board].emplace(tick, nanoseconds);
        } else if (kind == 'W') {
            words >> log.MostLate >> log.MostLateAt;
        } else if (kind == 'L' && words >> board) {
            log.Left.insert(board);
        } else if (std::string rows; kind == 'E' && words >> board >> rows) {
            log.Ends[board] = rows;
        }
    }
    return log;
}

// With mirrors of {2, 3}, {1, 3} and {1, 2} everybody is {1, 2, 3}, and the first log is that of
// 1. The result points into `logs`, which must outlive it.
std::map<uint32_t, const TTickLog*> ByOwnId(const std::vector<TTickLog>& logs) {
    std::set<uint32_t> everybody;
    for (const TTickLog& log : logs) {
        for (const auto& [peer, ticks] : log.Mirrors) {
            everybody.insert(peer);
        }
    }
    std::map<uint32_t, const TTickLog*> byId;
    for (const TTickLog& log : logs) {
        std::set<uint32_t> own = everybody;
        for (const auto& [peer, ticks] : log.Mirrors) {
            own.erase(peer);
        }
        // A log that lacks a mirror of somebody else too has several candidates, and is left out.
        if (own.size() == 1) {
            byId[*own.begin()] = &log;
        }
    }
    return byId;
}

}  // namespace tests
