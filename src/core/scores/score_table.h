#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "media/streaming/streamable.h"
#include "platform/bytes.h"

namespace core {

struct TScoreEntry {
    std::string Name;
    int32_t Score = 0;

    friend bool operator==(const TScoreEntry&, const TScoreEntry&) = default;
};

// The best scores of one mode. Each entry is stored with two check values, and an entry that does
// not match them is dropped when the table is read.
class TScoreTable final : public media::TStreamable {
public:
    static constexpr std::string_view kClassName = "TScoreTable";
    static constexpr int kPlaces = 10;

    TScoreTable() = default;
    explicit TScoreTable(media::TInput& input);

    std::string_view ClassName() const override { return kClassName; }
    void Write(media::TOutput& output) const override;

    // The best first.
    const std::vector<TScoreEntry>& Entries() const { return Entries_; }

    // The place, from 0, that the score would take: above its equals.
    int GetRank(int32_t score) const;

    bool Qualifies(int32_t score) const { return score > 0 && GetRank(score) < kPlaces; }

    // Does nothing with a score that does not qualify.
    void Insert(TScoreEntry entry);

private:
    friend TScoreTable SalvageScoreFile(platform::TByteView bytes);

    // Keeps what it has read when it raises.
    void Read(media::TInput& input);

    std::vector<TScoreEntry> Entries_;
};

// The bytes of a table's file. Reading raises a platform::EError for anything but a table.
platform::TBytes WriteScoreFile(const TScoreTable& table);
TScoreTable ReadScoreFile(platform::TByteView bytes);

// The entries of a file that cannot be read whole, as far as they go.
TScoreTable SalvageScoreFile(platform::TByteView bytes);

}  // namespace core
