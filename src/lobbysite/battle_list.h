#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "lobbysite/battle.h"
#include "platform/clock.h"

namespace lobbysite {

// The battles that wait for players. Any thread may call it.
class TBattleList {
public:
    static constexpr size_t kCapacity = 200;
    static constexpr size_t kBattlesPerAddress = 3;
    // Of a /24 or a /64 network, so that one who holds many addresses cannot fill the list either.
    static constexpr size_t kBattlesPerNetwork = 20;

    // In milliseconds. A host has to log in before its first report, and then sends one a minute.
    static constexpr int kArrivalTime = 5 * 60'000;
    static constexpr int kSilenceTime = 150'000;

    explicit TBattleList(const platform::TClock& clock) : Clock_(clock) {}

    // What stands in the way of a new battle.
    enum class TCrowding { ListFull, AddressFull, NetworkFull };

    // One address, and one network, has a few battles at most, so that a single visitor cannot fill
    // the list.
    std::variant<TBattle, TCrowding> Add(TBattlePlan plan, std::string hostAddress,
                                         std::string siteAuthority);

    // A count of 0 or less closes the battle. False when there is no such battle.
    bool Report(std::string_view sessionId, int joined, std::optional<int> skillLevel);

    std::optional<TBattle> Find(std::string_view publicId);

    // Oldest first, so that a new battle moves no other from under the pointer.
    std::vector<TBattle> Battles();

private:
    struct TEntry : TBattle {
        platform::TTickCount LastHeard = 0;
    };

    // Every operation begins with this.
    std::unique_lock<std::mutex> LockAndExpire();

    const platform::TClock& Clock_;
    std::mutex Lock_;
    std::vector<TEntry> Entries_;
};

}  // namespace lobbysite
