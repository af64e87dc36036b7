#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A network path reads \\computer\share\rest of the path. An exported folder has no share name, so
// its whole path stands in that place.
namespace platform {

// A folder of this computer's file tree, and the network path by which every computer knows it.
struct TNetworkFolder {
    std::filesystem::path Folder;
    std::string NetworkPath;  // empty for a mount that is on no network

    friend bool operator==(const TNetworkFolder&, const TNetworkFolder&) = default;
};

// How this computer's folders and the network's correspond.
struct TNetworkShares {
    std::string ComputerName;
    std::vector<TNetworkFolder> Mounts;  // in the order in which they were mounted
    std::vector<TNetworkFolder> Shares;  // what this computer offers to others

    bool IsOnNetwork(const std::filesystem::path& folder) const;
    bool NamesThisComputer(std::string_view networkPath) const;

    // Empty when the folder is neither shared nor on another computer.
    std::string LocalToUNC(const std::filesystem::path& folder) const;

    // Nothing when the path is neither in a share of this computer nor mounted on it.
    std::optional<std::filesystem::path> UNCToLocal(std::string_view networkPath) const;
};

inline bool IsNetworkPath(std::string_view path) {
    return path.find(R"(\\)") != std::string_view::npos;
}

// From the mount table and the share lists below `systemRoot`. A list that is missing or cannot be
// read shares nothing.
TNetworkShares LoadNetworkShares(const std::filesystem::path& systemRoot = "/");

}  // namespace platform
