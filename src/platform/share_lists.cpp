// Reads the system's own lists of what is mounted and what is shared.

#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "platform/system/network_shares.h"
#include "platform/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using TFolders = std::vector<TNetworkFolder>;

// File system types, as the mount table spells them, whose source names a folder on another
// computer.
constexpr std::array<std::string_view, 6> kNetworkFileSystems{"cifs", "smb3", "smbfs",
                                                              "nfs",  "nfs4", "fuse.sshfs"};

std::string ComputerName() {
    std::array<char, HOST_NAME_MAX + 1> buffer{};
    // The buffer starts as zeros and is one longer than the length given, so even a name that was
    // cut short ends with a zero.
    gethostname(buffer.data(), HOST_NAME_MAX);
    const std::string name = buffer.data();
    // Keeps the part before the first dot, "pc" of "pc.home"; without a dot, the whole name.
    return name.substr(0, name.find('.'));
}

std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> lines;
    // A file that cannot be opened gives no lines, so a system without one of the lists needs no
    // special case.
    std::ifstream input(file);
    for (std::string line; std::getline(input, line);) {
        lines.emplace_back(Trim(line));
    }
    return lines;
}

// The lists write a blank, a tab or a backslash as a backslash and three octal digits.
std::string Unescape(std::string text) {
    // The search goes on behind the decoded character, so a decoded backslash does not begin
    // another escape: \134040 becomes \040 and stays so.
    for (size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at + 1)) {
        const std::string digits = text.substr(at + 1, 3);
        if (digits.size() == 3 && digits.find_first_not_of("01234567") == std::string::npos) {
            text.replace(at, 4, 1, static_cast<char>(std::stoi(digits, nullptr, 8)));
        }
    }
    return text;
}

// From "computer/share/rest", however many separators of either kind stand between its levels.
std::string MakeNetworkPath(std::string levels) {
    std::ranges::replace(levels, '\\', '/');
    // The lone backslash and the one before the first level make the leading pair: "pc//games"
    // becomes \\pc\games.
    std::string path = "\\";
    std::istringstream input(levels);
    for (std::string level; std::getline(input, level, '/');) {
        if (!level.empty()) {
            path += '\\' + level;
        }
    }
    return path;
}

// A source reads "//computer/share" or "[user@]computer:/folder".
std::string NetworkPathOfSource(std::string source) {
    // A source that begins with a slash may have a colon within a folder name, so it is left
    // alone. For "user@pc:/games", the colon becomes a slash and the user is cut off, which leaves
    // "pc//games".
    if (const size_t colon = source.find(':'); colon != std::string::npos && source[0] != '/') {
        source[colon] = '/';
        // An @ behind the colon belongs to the folder, and npos is greater than the colon's place
        // too.
        if (const size_t at = source.find('@'); at < colon) {
            source.erase(0, at + 1);
        }
    }
    return MakeNetworkPath(source);
}

TFolders ReadMounts(const fs::path& table) {
    TFolders mounts;
    for (const std::string& line : ReadLines(table)) {
        std::istringstream fields(line);
        std::string source;
        std::string folder;
        std::string type;
        // Blanks within a field are still escaped here, so fields must be split before they are
        // unescaped. Lines with fewer than three fields are skipped.
        if (fields >> source >> folder >> type) {
            const bool remote = std::ranges::count(kNetworkFileSystems, type) > 0;
            // Local mounts are listed too, with an empty network path.
            mounts.push_back(
                {Unescape(folder), remote ? NetworkPathOfSource(Unescape(source)) : ""});
        }
    }
    return mounts;
}

// Settings of the form "path = folder", each under its "[share]" or in a file named for its share.
void AddNamedShares(TNetworkShares& network, const fs::path& file) {
    // Until a section header comes, the file's own name serves as the share's. On computer pc,
    // "[Games]" followed by "path = /srv/games" lists /srv/games as \\pc\Games.
    std::string share = file.filename();
    for (const std::string_view line : ReadLines(file)) {
        const size_t equals = line.find('=');
        if (line.starts_with('[') && line.ends_with(']')) {
            share = line.substr(1, line.size() - 2);
        } else if (equals != std::string::npos && SameText(Trim(line.substr(0, equals)), "path")) {
            network.Shares.push_back({Trim(line.substr(equals + 1)),
                                      MakeNetworkPath(network.ComputerName + '/' + share)});
        }
    }
}

void AddExports(TNetworkShares& network, const fs::path& file) {
    for (const std::string& line : ReadLines(file)) {
        std::string folder;
        // Reads a quoted folder with its blanks, or else up to the first blank, and ignores the
        // options behind it. The zero as escape character leaves backslashes for Unescape.
        std::istringstream(line) >> std::quoted(folder, '"', '\0');
        folder = Unescape(folder);
        // An export has no share name, so its whole path follows the computer: \\pc\srv\games for
        // /srv/games.
        network.Shares.push_back({folder, MakeNetworkPath(network.ComputerName + '/' + folder)});
    }
}

}  // namespace

TNetworkShares LoadNetworkShares(const fs::path& systemRoot) {
    // The paths joined to systemRoot have no leading slash, since an absolute one would replace
    // the root.
    TNetworkShares network{.ComputerName = ComputerName(),
                           .Mounts = ReadMounts(systemRoot / "proc/self/mounts")};
    AddExports(network, systemRoot / "etc/exports");
    AddNamedShares(network, systemRoot / "etc/samba/smb.conf");
    std::error_code error;
    // With the error code, a folder that is missing or cannot be read ends the loop instead of
    // throwing.
    for (fs::directory_iterator file(systemRoot / "var/lib/samba/usershares", error), end;
         !error && file != end; file.increment(error)) {
        AddNamedShares(network, file->path());
    }
    // Drops what blank lines and comments of the exports have left, along with relative folders.
    std::erase_if(network.Shares, [](const auto& share) { return !share.Folder.is_absolute(); });
    return network;
}

}  // namespace platform
