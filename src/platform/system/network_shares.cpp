/*
 * Translates between this computer's folders and network paths by cutting both into levels and
 * comparing them level by level. Every lookup goes through FindDeepest, which picks the entry
 * closest to the path and keeps the levels left over. The conversions then append those levels to
 * the entry's other side. Folder levels must match exactly, network levels without regard to
 * letter case.
 */
#include "platform/system/network_shares.h"

#include <algorithm>
#include <iterator>

#include "platform/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using TLevels = std::vector<std::string>;

TLevels SplitLevels(std::string_view path, char separator) {
    TLevels levels;
    while (!path.empty()) {
        const size_t length = std::min(path.find(separator), path.size());
        if (length > 0) {
            levels.emplace_back(path.substr(0, length));
        }
        // The last level has no separator behind it, and removing more than is left would be
        // undefined.
        path.remove_prefix(std::min(length + 1, path.size()));
    }
    return levels;
}

TLevels FolderLevels(const fs::path& folder) {
    return SplitLevels(folder.lexically_normal().native(), '/');
}

TLevels NetworkLevels(std::string_view networkPath) {
    return SplitLevels(networkPath, '\\');
}

// An entry that holds a path, and the levels of the path that lie below it.
struct TMatch {
    const TNetworkFolder* Entry = nullptr;
    TLevels Rest;
};

// The deepest entry above `levels`; of two equal ones the later, as a mount hides an earlier one.
template <typename TLevelsOf, typename TEqual>
TMatch FindDeepest(const std::vector<TNetworkFolder>& entries, const TLevels& levels,
                   TLevelsOf levelsOf, TEqual equal) {
    // Starting with all levels as the rest lets an entry without levels match too, such as a mount
    // at "/".
    TMatch best{.Rest = levels};
    for (const TNetworkFolder& entry : entries) {
        const TLevels own = levelsOf(entry);
        const auto [ownEnd, rest] =
            std::mismatch(own.begin(), own.end(), levels.begin(), levels.end(), equal);
        // The entry counts only when all its levels matched. With /mnt and /mnt/a mounted,
        // /mnt/a/b leaves two levels, then one, so /mnt/a wins.
        if (ownEnd == own.end() && levels.end() - rest <= std::ssize(best.Rest)) {
            best = {&entry, TLevels(rest, levels.end())};
        }
    }
    return best;
}

TMatch FindFolder(const std::vector<TNetworkFolder>& entries, const fs::path& folder) {
    return FindDeepest(
        entries, FolderLevels(folder), [](const auto& entry) { return FolderLevels(entry.Folder); },
        std::equal_to<>());
}

TMatch FindNetworkPath(const std::vector<TNetworkFolder>& entries, std::string_view networkPath) {
    return FindDeepest(
        entries, NetworkLevels(networkPath),
        [](const auto& entry) { return NetworkLevels(entry.NetworkPath); }, SameText);
}

bool HasNetworkPath(const TMatch& match) {
    return match.Entry != nullptr && !match.Entry->NetworkPath.empty();
}

}  // namespace

// The deepest mount decides alone: a local disk mounted below a network folder is not on the
// network.
bool TNetworkShares::IsOnNetwork(const fs::path& folder) const {
    return HasNetworkPath(FindFolder(Mounts, folder));
}

bool TNetworkShares::NamesThisComputer(std::string_view networkPath) const {
    const TLevels levels = NetworkLevels(networkPath);
    return !levels.empty() && SameText(levels.front(), ComputerName);
}

std::string TNetworkShares::LocalToUNC(const fs::path& folder) const {
    // A folder that lies on another computer gets that computer's path, even if a share here
    // covers it too.
    const TMatch match = FindFolder(IsOnNetwork(folder) ? Mounts : Shares, folder);
    if (!HasNetworkPath(match)) {
        return {};
    }
    std::string path = match.Entry->NetworkPath;
    for (const std::string& level : match.Rest) {
        path += '\\' + level;
    }
    return path;
}

std::optional<fs::path> TNetworkShares::UNCToLocal(std::string_view networkPath) const {
    // Shares come first, so a path into this computer's own share leads to the shared folder and
    // not to a mount of it.
    for (const auto* entries : {&Shares, &Mounts}) {
        const TMatch match = FindNetworkPath(*entries, networkPath);
        // A mount on no network has no levels to compare and so matches any path; it must not
        // count as a find.
        if (HasNetworkPath(match)) {
            std::string path = match.Entry->Folder;
            for (const std::string& level : match.Rest) {
                path += '/' + level;
            }
            // A share of "/" yields "//level" above, which this reduces to "/level".
            return fs::path(path).lexically_normal();
        }
    }
    return std::nullopt;
}

}  // namespace platform
