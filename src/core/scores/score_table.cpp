/*
 * Keeps score entries in descending order and converts a table to and from the bytes of its file.
 * Write puts a hash of the name and a scrambled score beside each entry, and Read takes only the
 * entries for which both agree. ReadScoreFile lets an error in the stream through, while
 * SalvageScoreFile catches it and returns what was read until then.
 */
#include "core/scores/score_table.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

#include "media/streaming/object_stream.h"

namespace core {
namespace {

// Every stored table depends on these two.
constexpr uint32_t kHashMultiplier = 31;
constexpr int32_t kScoreMask = 0x6B5D;

int32_t HashName(std::string_view name) {
    // Unsigned, so that long names wrap around instead of overflowing. "Ab" gives 65 * 31 + 98 =
    // 2113.
    uint32_t hash = 0;
    for (const uint8_t byte : platform::AsBytes(name)) {
        hash = hash * kHashMultiplier + byte;
    }
    return static_cast<int32_t>(hash);
}

int32_t ScrambleScore(int32_t score) {
    return score ^ kScoreMask;
}

}  // namespace

TScoreTable::TScoreTable(media::TInput& input) {
    Read(input);
}

// Each entry goes below its equals, so the table is in order at every step.
void TScoreTable::Read(media::TInput& input) {
    // A count above kPlaces is cut to it, and a negative one reads no entries.
    const int count = std::min(input.ReadOrdValue(4), kPlaces);
    for (int i = 0; i < count; ++i) {
        std::string name = input.ReadString();
        const int32_t nameHash = input.ReadOrdValue(4);
        const int32_t score = input.ReadOrdValue(4);
        const int32_t check = input.ReadOrdValue(4);
        // Tested only after all four fields are read, so a rejected entry leaves the input at the
        // start of the next one.
        if (nameHash == HashName(name) && check == ScrambleScore(score) && score > 0) {
            const auto below =
                std::ranges::upper_bound(Entries_, score, std::greater{}, &TScoreEntry::Score);
            Entries_.insert(below, {std::move(name), score});
        }
    }
}

void TScoreTable::Write(media::TOutput& output) const {
    output.WriteOrdValue(static_cast<int32_t>(Entries_.size()), 4);
    for (const TScoreEntry& entry : Entries_) {
        output.WriteString(entry.Name);
        output.WriteOrdValue(HashName(entry.Name), 4);
        output.WriteOrdValue(entry.Score, 4);
        output.WriteOrdValue(ScrambleScore(entry.Score), 4);
    }
}

int TScoreTable::GetRank(int32_t score) const {
    return static_cast<int>(std::ranges::count_if(
        Entries_, [&](const TScoreEntry& entry) { return entry.Score > score; }));
}

void TScoreTable::Insert(TScoreEntry entry) {
    if (!Qualifies(entry.Score)) {
        return;
    }
    // Only higher scores count towards the rank, so a new entry goes above its equals, unlike in
    // Read: a 500 added to 900, 500 and 300 gets index 1.
    const int rank = GetRank(entry.Score);
    Entries_.insert(Entries_.begin() + rank, std::move(entry));
    // One entry was added, so dropping the last, which is the lowest, is enough.
    if (Entries_.size() > kPlaces) {
        Entries_.pop_back();
    }
}

platform::TBytes WriteScoreFile(const TScoreTable& table) {
    platform::TByteWriter stream;
    media::TOutput(stream).WriteObject(&table);
    return stream.Take();
}

TScoreTable ReadScoreFile(platform::TByteView bytes) {
    media::TClassRegistry registry;
    registry.RegisterClass(media::StreamClassOf<TScoreTable>());
    platform::TByteReader stream(bytes);
    return *media::TInput(stream, registry).ReadNewObject<TScoreTable>();
}

TScoreTable SalvageScoreFile(platform::TByteView bytes) {
    TScoreTable salvaged;
    media::TClassRegistry registry;
    // The entries go into the table outside the call, which survives when Read raises: damage in
    // the third entry leaves the first two. The object returned here is empty and serves only to
    // satisfy the reader.
    registry.RegisterClass({std::string(TScoreTable::kClassName), [&](media::TInput& input) {
                                salvaged.Read(input);
                                return std::make_unique<TScoreTable>();
                            }});
    platform::TByteReader stream(bytes);
    try {
        media::TInput(stream, registry).ReadNewObject<TScoreTable>();
    } catch (const std::exception&) {
        // The damage ends what can be read.
    }
    return salvaged;
}

}  // namespace core
