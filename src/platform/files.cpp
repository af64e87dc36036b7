/*
 * Loads and saves whole files, finds them in any letter case, works out the folders the code runs
 * from and makes temporary files. SaveFile ties most of the helpers together: it clears old
 * drafts, fills and syncs a locked draft beside the target, renames it over the target and syncs
 * the folder. The lock tells a draft in use from a leftover, so its descriptor has to stay open
 * until the rename is done. Failed reads and writes leave through Fail as EFileError.
 */
#include "platform/files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/auxv.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <system_error>

#include <fmt/core.h>

#include "platform/errors.h"
#include "platform/file_descriptor.h"
#include "platform/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// 64 * 1048576 = 67108864 bytes; a file of exactly this size still loads.
constexpr off_t kMaxFileBytes = off_t{64} << 20;
constexpr std::string_view kDraftPrefix = ".saving-";

// Where new bytes are written before they take a file's place. Its writer keeps it locked, so one
// without a lock was left by a process that was killed.
struct TDraft {
    fs::path Path;
    TFileDescriptor File;
};

// The default for `error` is read at the call, before the formatting can change errno. A caller
// that cleans up first must save errno and pass it.
[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
    throw EFileError(fmt::format("Cannot {} file {}: {}", action, path.string(),
                                 std::generic_category().message(error)));
}

// One write may take only part of the bytes: if 4 of 10 go out, the next round offers the other 6.
// An interrupted call counts as 0 written and is repeated. On false, errno still holds the reason.
bool WriteAll(const TFileDescriptor& file, TByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        bytes = bytes.subspan(std::max<ssize_t>(written, 0));
    }
    return true;
}

void RemoveAbandonedDrafts(const fs::path& folder) {
    std::error_code error;
    // The "." keeps the path usable when `folder` is empty, as the parent of a bare file name is.
    // An error turns the iterator into the end, so cleaning up never stops a save.
    for (fs::directory_iterator entry(folder / ".", error), end; entry != end;
         entry.increment(error)) {
        const fs::path& path = entry->path();
        if (path.filename().native().starts_with(kDraftPrefix)) {
            const TFileDescriptor draft(
                open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
            // The system drops a lock when its holder dies, so a shared one is granted only if no
            // writer is alive. If the open failed, the number is -1, flock fails and the entry
            // stays.
            if (flock(draft.Number(), LOCK_SH | LOCK_NB) == 0) {
                unlink(path.c_str());
            }
        }
    }
}

TDraft CreateDraft(const fs::path& target) {
    // The draft lies in the target's own folder because a rename cannot cross file systems.
    TDraft draft{target.parent_path() /
                 fmt::format("{}{:08x}", kDraftPrefix, std::random_device()())};
    draft.File = TFileDescriptor(
        open(draft.Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE));
    if (!draft.File.IsOpen()) {
        Fail("create", target);
    }
    // Until it is locked, another saver may take it for abandoned.
    const bool contested =
        flock(draft.File.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    // Either another saver holds its shared lock right now and is about to unlink the draft, or it
    // has already done so. Both times a new name is tried. Other flock errors are let through, so
    // saving also works where locks are not supported.
    if (contested || access(draft.Path.c_str(), F_OK) != 0) {
        return CreateDraft(target);
    }
    return draft;
}

void KeepPermissions(const fs::path& old, const TFileDescriptor& replacement) {
    // With no old file, the draft keeps the mode that it was created with.
    if (struct stat status{}; stat(old.c_str(), &status) == 0) {
        fchmod(replacement.Number(), status.st_mode & ACCESSPERMS);
    }
}

// Makes a rename in the folder survive a loss of power, where the file system can.
void SyncFolder(const fs::path& folder) {
    const TFileDescriptor handle(open((folder / ".").c_str(), O_RDONLY | O_CLOEXEC));
    // Nothing is raised from here, as the new file already has its place.
    fsync(handle.Number());
}

std::optional<fs::path> FindEntry(const fs::path& folder, std::string_view name) {
    std::error_code error;
    if (fs::exists(folder / name, error)) {
        return folder / name;
    }
    // The smallest spelling, so that the choice does not depend on the order on disk.
    std::optional<fs::path> found;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (SameText(entry->path().filename().native(), name) &&
            (!found || entry->path() < *found)) {
            found = entry->path();
        }
    }
    return found;
}

}  // namespace

// The type and size are taken from the open descriptor, not from the path, so they belong to the
// very file that is then read.
TBytes LoadFile(const fs::path& path) {
    // Without O_NONBLOCK, opening a named pipe would wait for its writer.
    const TFileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Number(), &status) != 0) {
        Fail("open", path);
    }
    if (!S_ISREG(status.st_mode) || status.st_size > kMaxFileBytes) {
        Fail("open", path, S_ISREG(status.st_mode) ? EFBIG : EINVAL);
    }
    TBytes bytes(status.st_size);
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t count = read(file.Number(), &bytes[done], bytes.size() - done);
        if (count > 0) {
            done += count;
        } else if (count == 0) {
            // The file has shrunk since fstat. Cutting the buffer to what was read also ends the
            // loop.
            bytes.resize(done);
        } else if (errno != EINTR) {
            Fail("read", path);
        }
    }
    return bytes;
}

void SaveFile(const fs::path& path, TByteView bytes) {
    RemoveAbandonedDrafts(path.parent_path());
    const TDraft draft = CreateDraft(path);
    KeepPermissions(path, draft.File);
    // The bytes must be on disk before the rename; otherwise a loss of power could leave the new
    // name with incomplete contents.
    if (!WriteAll(draft.File, bytes) || fsync(draft.File.Number()) != 0 ||
        rename(draft.Path.c_str(), path.c_str()) != 0) {
        // unlink may overwrite errno, and the message needs the first failure.
        const int error = errno;
        unlink(draft.Path.c_str());
        Fail("write", path, error);
    }
    SyncFolder(path.parent_path());
}

std::optional<fs::path> FindFile(const fs::path& folder, std::string_view name) {
    const size_t separator = name.find('\\');
    // For "maps\one.dat", "maps" is matched here and the recursion looks for "one.dat" in the
    // folder found. Without a backslash, npos makes substr take the whole name.
    const auto entry = FindEntry(folder, name.substr(0, separator));
    return entry && separator != name.npos ? FindFile(*entry, name.substr(separator + 1)) : entry;
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path ModuleFolder() {
    Dl_info module{};
    Dl_info program{};
    // Both lookups yield the load address of the module around a given address: one of this code,
    // the other of the program's entry point. Equal bases mean that this code is linked into the
    // program itself.
    dladdr(reinterpret_cast<void*>(&FindEntry), &module);
    dladdr(reinterpret_cast<void*>(getauxval(AT_ENTRY)), &program);  // NOLINT(*-no-int-to-ptr)
    // The loader knows the program only by the name that it was started with.
    return module.dli_fbase == program.dli_fbase ? ProgramFolder()
                                                 : fs::absolute(module.dli_fname).parent_path();
}

TPrivateFile::TPrivateFile(std::string_view stem, std::string_view extension) {
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    std::string name = folder / fmt::format("{}-XXXXXX{}", stem, extension);
    if (error) {
        Fail("create", name, error.value());
    }
    // mkostemps writes the random letters into `name` and needs the length of the suffix to find
    // the X's before it. Path_ can therefore be set only afterwards.
    File_ = TFileDescriptor(mkostemps(name.data(), static_cast<int>(extension.size()), O_CLOEXEC));
    if (!File_.IsOpen()) {
        Fail("create", name);
    }
    Path_ = name;
}

TPrivateFile::~TPrivateFile() {
    unlink(Path_.c_str());
}

void TPrivateFile::Append(TByteView bytes) {
    if (!WriteAll(File_, bytes)) {
        Fail("write", Path_);
    }
}

}  // namespace platform
