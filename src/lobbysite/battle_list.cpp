/*
 * Keeps the battles that are open to guests. No timer runs: each public operation starts with
 * LockAndExpire, which takes the lock and drops the entries that have been silent too long. Report
 * refreshes or closes a battle by its session id, while Find looks it up by the public one.
 * Callers get copies, so nothing they hold points into Entries_ after the lock is released.
 */
#include "lobbysite/battle_list.h"

#include <algorithm>
#include <random>
#include <utility>

#include <fmt/format.h>

#include "lobbysite/networks.h"

namespace lobbysite {
namespace {

std::string RandomId() {
    // Each number is padded to eight hexadecimal digits, which makes 32 characters.
    std::random_device device;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

}  // namespace

std::variant<TBattle, TBattleList::TCrowding> TBattleList::Add(TBattlePlan plan,
                                                               std::string hostAddress,
                                                               std::string siteAuthority) {
    const auto lock = LockAndExpire();
    if (Entries_.size() >= kCapacity) {
        return TCrowding::ListFull;
    }
    // Counts before adding, so an address with three battles is refused a fourth.
    if (std::ranges::count(Entries_, hostAddress, &TBattle::HostAddress) >=
        static_cast<ptrdiff_t>(kBattlesPerAddress)) {
        return TCrowding::AddressFull;
    }
    const std::string network = NetworkOf(hostAddress);
    if (std::ranges::count_if(Entries_, [&](const TEntry& entry) {
            return NetworkOf(entry.HostAddress) == network;
        }) >= static_cast<ptrdiff_t>(kBattlesPerNetwork)) {
        return TCrowding::NetworkFull;
    }
    // hostAddress may be moved only now, as both counts above read it.
    const TBattle battle{.Plan = std::move(plan),
                         .HostAddress = std::move(hostAddress),
                         .SiteAuthority = std::move(siteAuthority),
                         .SessionId = RandomId(),
                         .PublicId = RandomId()};
    Entries_.push_back({battle, Clock_.TickCount()});
    return battle;
}

bool TBattleList::Report(std::string_view sessionId, int joined, std::optional<int> skillLevel) {
    const auto lock = LockAndExpire();
    const auto entry = std::ranges::find(Entries_, sessionId, &TBattle::SessionId);
    if (entry == Entries_.end()) {
        return false;
    }
    if (joined <= 0) {
        Entries_.erase(entry);
        return true;
    }
    // A report of 9 in a battle for 4 counts as 4, which makes it full.
    entry->Joined = std::min(joined, entry->Plan.MaxPlayers);
    entry->LastHeard = Clock_.TickCount();
    // A report without a skill keeps the one known before.
    if (skillLevel) {
        entry->SkillLevel = skillLevel;
    }
    return true;
}

std::optional<TBattle> TBattleList::Find(std::string_view publicId) {
    const auto lock = LockAndExpire();
    const auto entry = std::ranges::find(Entries_, publicId, &TBattle::PublicId);
    return entry != Entries_.end() ? std::optional<TBattle>(*entry) : std::nullopt;
}

std::vector<TBattle> TBattleList::Battles() {
    const auto lock = LockAndExpire();
    // Copies just the TBattle part of each entry, without LastHeard.
    return {Entries_.begin(), Entries_.end()};
}

// After weeks without a visitor the tick count has wrapped, and a silence reads as negative.
std::unique_lock<std::mutex> TBattleList::LockAndExpire() {
    std::unique_lock lock(Lock_);
    const platform::TTickCount now = Clock_.TickCount();
    std::erase_if(Entries_, [now](const TEntry& entry) {
        const int silence = platform::TicksBetween(entry.LastHeard, now);
        // A joined battle survives a silence of exactly 150,000 ms and goes one millisecond later.
        return silence < 0 || silence > (entry.Joined > 0 ? kSilenceTime : kArrivalTime);
    });
    // The caller must keep the returned lock for as long as it uses Entries_; dropping it unlocks
    // at once.
    return lock;
}

}  // namespace lobbysite
