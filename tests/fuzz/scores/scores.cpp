// High-score files.

#include <algorithm>
#include <functional>
#include <string>

#include "core/scores/score_table.h"
#include "tests/fuzz/frame/harness.h"

namespace fuzz {
namespace {

using core::TScoreTable;

// Names and scores grow together: three entries are "" with 100, "A" with 101 and "AA" with 102.
// They go in worst first, so Insert has to put each in its place.
platform::TBytes TableSeed(int entries) {
    TScoreTable table;
    for (int entry = 0; entry < entries; ++entry) {
        table.Insert({std::string(entry, 'A'), 100 + entry});
    }
    return WriteScoreFile(table);
}

}  // namespace

std::vector<platform::TBytes> Seeds() {
    // An empty table, a partly filled one and a full one.
    return {TableSeed(0), TableSeed(3), TableSeed(TScoreTable::kPlaces)};
}

void Run(platform::TByteView input) {
    TScoreTable table;
    if (!Accepts<platform::EError>([&] { table = core::ReadScoreFile(input); })) {
        // Whatever the damage, it raises nothing and gives a table like any other.
        table = core::SalvageScoreFile(input);
    }
    // With 101 points the newcomer ties with the seeds' second entry, and in the full table an
    // entry has to give way.
    table.Insert({"Newcomer", 101});
    Require(table.Entries().size() <= TScoreTable::kPlaces, "a table has ten places");
    // Equal scores count as sorted, so a tie may stand in either order.
    Require(std::ranges::is_sorted(table.Entries(), std::greater{}, &core::TScoreEntry::Score),
            "the best score comes first");
    Require(core::ReadScoreFile(WriteScoreFile(table)).Entries() == table.Entries(),
            "a saved table loads unchanged");
}

}  // namespace fuzz
