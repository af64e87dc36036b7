#include "platform/files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/auxv.h>
#include <sys/stat.h>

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

constexpr off_t kMaxFileBytes = off_t{64} << 20;

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
    throw EFileError(fmt::format("Cannot {} file {}: {}", action, path.string(),
                                 std::generic_category().message(error)));
}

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

void KeepPermissions(const fs::path& old, const TFileDescriptor& replacement) {
    if (struct stat status{}; stat(old.c_str(), &status) == 0) {
        fchmod(replacement.Number(), status.st_mode & ACCESSPERMS);
    }
}

// Makes a rename in the folder survive a loss of power, where the file system can.
void SyncFolder(const fs::path& folder) {
    const TFileDescriptor handle(open((folder / ".").c_str(), O_RDONLY | O_CLOEXEC));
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
            bytes.resize(done);
        } else if (errno != EINTR) {
            Fail("read", path);
        }
    }
    return bytes;
}

void SaveFile(const fs::path& path, TByteView bytes) {
    const fs::path temporary =
        path.parent_path() / fmt::format(".saving-{:08x}", std::random_device()());
    const TFileDescriptor file(
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE));
    if (!file.IsOpen()) {
        Fail("create", path);
    }
    KeepPermissions(path, file);
    if (!WriteAll(file, bytes) || fsync(file.Number()) != 0 ||
        rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        Fail("write", path, error);
    }
    SyncFolder(path.parent_path());
}

std::optional<fs::path> FindFile(const fs::path& folder, std::string_view name) {
    const size_t separator = name.find('\\');
    const auto entry = FindEntry(folder, name.substr(0, separator));
    return entry && separator != name.npos ? FindFile(*entry, name.substr(separator + 1)) : entry;
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path ModuleFolder() {
    Dl_info module{};
    Dl_info program{};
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
    File_ = TFileDescriptor(mkostemps(name.data(), static_cast<int>(extension.size()), O_CLOEXEC));
    if (!File_.IsOpen()) {
        Fail("create", name);
    }
    Path_ = name;
}

void TPrivateFile::Append(TByteView bytes) {
    if (!WriteAll(File_, bytes)) {
        Fail("write", Path_);
    }
}

}  // namespace platform
