/*
 * Works in two steps: the caller's thread settles the folder's path, then a worker thread reads
 * the trailer of each profile there and sorts the results.
 */
#include "shell/profiles/users_listing.h"

#include <algorithm>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell/profiles/profile_file.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// Nothing stands for another kind of file as well as for a profile that fails to load, so one bad
// file does not end the listing.
std::optional<core::TPlayerConfigInfo> ReadUser(const fs::path& file) {
    if (!platform::SameText(file.extension().native(), kProfileExtension)) {
        return std::nullopt;
    }
    try {
        const TProfileTrailer trailer = ReadProfileTrailer(platform::LoadFile(file));
        return core::TPlayerConfigInfo{
            .Name = file.stem(), .Money = trailer.Money, .Score = trailer.Score};
    } catch (const platform::EError&) {
        return std::nullopt;
    }
}

TUsersList ListUsers(const fs::path& folder) {
    TUsersList users;
    std::error_code error;
    // A folder that cannot be opened, or an empty path, gives an empty list. An error part way
    // keeps the users found so far.
    for (fs::directory_iterator file(folder, error), end; !error && file != end;
         file.increment(error)) {
        if (auto user = ReadUser(file->path())) {
            users.push_back(std::move(*user));
        }
    }
    std::ranges::sort(users, {}, [](const auto& user) { return platform::ToLower(user.Name); });
    return users;
}

}  // namespace

std::future<TUsersList> StartUsersListing(const TConfigFolder& folder) {
    // The path is taken before the thread starts, so `folder` need not outlive this call.
    return std::async(std::launch::async, ListUsers, folder.Location().value_or(fs::path()));
}

}  // namespace shell
