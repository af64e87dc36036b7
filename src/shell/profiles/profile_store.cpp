/*
 * Finds, reads and writes players' profiles in the configuration folder, and makes a profile that
 * was read the current settings. Errors in reading become a TReadResult, which keeps a missing
 * file apart from a denied one, as the login makes a new player only for the former. Saving tests
 * the folder afresh each time before it writes. The store holds references to the settings, the
 * folder and the message boxes, so all three must outlive it.
 */
#include "shell/profiles/profile_store.h"

#include <utility>

#include "platform/files.h"
#include "shell/profiles/profile_file.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

std::string FileName(std::string name) {
    return name.append(kProfileExtension);
}

std::optional<fs::path> FindProfile(const std::optional<fs::path>& folder,
                                    const std::string& name) {
    // An unreachable folder or an invalid name counts as no file, so a name such as "../x" is
    // never looked up.
    return folder && IsValidPlayerName(name) ? platform::FindFile(*folder, FileName(name))
                                             : std::nullopt;
}

// Config is set only when Result is Read.
struct TOpenedProfile {
    TReadResult Result;
    std::unique_ptr<core::TConfig2> Config;
};

TOpenedProfile OpenProfile(const std::optional<fs::path>& folder, const TCredentials& credentials) {
    const std::optional<fs::path> file = FindProfile(folder, credentials.Name);
    if (!file) {
        return {TReadResult::NoSuchFile};
    }
    try {
        auto config = DecodeProfile(platform::LoadFile(*file), credentials.Password);
        // A profile that was renamed must not be saved over the one whose name it still holds.
        if (std::string& name = config->General.Player.Name; FindProfile(folder, name) != file) {
            // The stem leaves out the extension, so "Ann.con" gives the name "Ann".
            name = file->stem();
        }
        return {TReadResult::Read, std::move(config)};
    } catch (const ELaterProfile&) {
        // ELaterProfile is an EError too, so its handler must stand before the general one.
        return {TReadResult::LaterVersion};
    } catch (const platform::EError&) {
        return {TReadResult::Denied};
    }
}

}  // namespace

TProfileStore::TProfileStore(core::TCurrentConfig& currentConfig, TConfigFolder& folder,
                             platform::TMessageBoxes& boxes)
    : CurrentConfig_(currentConfig), Folder_(folder), Boxes_(boxes) {}

TReadResult TProfileStore::ReadProfile(const TCredentials& credentials) {
    TOpenedProfile profile = OpenProfile(Folder_.Location(), credentials);
    // After a failed read the current settings stay as they were.
    if (profile.Config) {
        CurrentConfig_.Replace(std::move(profile.Config));
    }
    return profile.Result;
}

void TProfileStore::CreateNewPlayerConfig(const TCredentials& credentials) {
    CurrentConfig_.CreateNewPlayerConfig(credentials.Name, credentials.Password);
}

bool TProfileStore::SaveCurrentConfig() {
    if (!CurrentConfig_.LoggedIn()) {
        return false;
    }
    // Of a folder that could not be written before, the user has been told already.
    if (const bool wasWritable = Folder_.FolderWritable(); !Folder_.PrepareForWriting()) {
        // The flag was copied before PrepareForWriting set it anew, so this message appears when
        // the folder stops being writable, not at every later save.
        if (wasWritable) {
            ReportSaveFailure();
        }
        return false;
    }
    const std::string& name = CurrentConfig_->General.Player.Name;
    const fs::path folder = Folder_.Location().value_or(fs::path());
    try {
        // A file that is already there is overwritten under the path where it was found; otherwise
        // the name makes a new one.
        platform::SaveFile(FindProfile(folder, name).value_or(folder / FileName(name)),
                           EncodeProfile(*CurrentConfig_));
        return true;
    } catch (const platform::EError&) {
        ReportSaveFailure();
        return false;
    }
}

bool TProfileStore::TakeChosenFolder(const std::string& path) {
    if (path == Folder_.ConfigFolder()) {
        return true;
    }
    const core::TPlayerConfigInfo& player = CurrentConfig_->General.Player;
    // Only the result is used: settings found in the other folder do not replace the current ones.
    const TReadResult there =
        OpenProfile(Folder_.Locate(path), {player.Name, player.Password}).Result;
    // A file that bears the player's name but does not open with his password, or is of a later
    // version, would be overwritten by the next save, so the folder is refused. One that opens
    // counts as his own.
    const bool namesake = there != TReadResult::Read && there != TReadResult::NoSuchFile;
    if (namesake || !Folder_.TestFolderWrite(path)) {
        ReportSaveFailure();
        return false;
    }
    // Reached only after both tests, so a refusal leaves the present folder in use.
    Folder_.TakeChosenFolder(path);
    return true;
}

void TProfileStore::ReportSaveFailure() const {
    Boxes_.Show(platform::TMessageKind::Information,
                "Gravok Fracas found an error trying to save configuration data.");
}

}  // namespace shell
