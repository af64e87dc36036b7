/*
 * Provides events and shared memory that processes of one user find by name in a private folder.
 * An event is a named pipe: Signal writes a byte, and Wait returns true once its caller holds the
 * pipe's lock and has drained it. Shared memory is a mapped file whose locks tell whether others
 * still hold it. Both rely on the system dropping a lock when the last descriptor of its open file
 * closes, also after a crash.
 */
#include "platform/system/named_objects.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "platform/errors.h"

namespace platform {
namespace {

constexpr int kOwnershipCheckInterval = 200;  // ms
constexpr mode_t kPrivateFile = S_IRUSR | S_IWUSR;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool Drain(const TFileDescriptor& pipe) {
    std::array<char, 256> signals{};
    bool signalled = false;
    // The pipe does not block, so the read fails once it is empty. Signals that have piled up
    // count as one.
    while (read(pipe.Number(), signals.data(), signals.size()) > 0) {
        signalled = true;
    }
    return signalled;
}

}  // namespace

// Where no login manager provides a folder, the display tells the user's sessions apart.
std::filesystem::path RuntimeFolder() {
    if (const std::filesystem::path given = Variable("XDG_RUNTIME_DIR"); given.is_absolute()) {
        return given / "gravok-fracas";
    }
    std::string display = Variable("DISPLAY");
    // A slash in the display's name would ask for nested folders, and mkdir makes a single level.
    std::ranges::replace(display, '/', '-');
    return fmt::format("{}/gravok-fracas-{}{}", P_tmpdir, geteuid(), display);
}

void MakePrivateFolder(const std::filesystem::path& folder) {
    // The result is ignored because the folder may exist already; the checks below decide. lstat
    // looks at the entry itself, so a symbolic link to a folder is refused.
    mkdir(folder.c_str(), S_IRWXU);
    struct stat status {};
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != geteuid() || (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        throw EFileError("Cannot make the private folder " + folder.string());
    }
}

// The event is a pipe, which the system empties when its last holder goes. Its owner has it locked.
TNamedEvent::TNamedEvent(const std::filesystem::path& folder, std::string_view name) {
    MakePrivateFolder(folder);
    const std::filesystem::path path = folder / name;
    mkfifo(path.c_str(), kPrivateFile);
    if (std::filesystem::is_fifo(path)) {
        // Opened for both directions, the pipe has a reader and a writer at once, so opening does
        // not wait and a lone holder never reads an end of file.
        Pipe_ = TFileDescriptor(open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    }
    if (!Pipe_.IsOpen()) {
        throw EFileError("Cannot open the event " + path.string());
    }
}

bool TNamedEvent::TakeOwnership() {
    // Taking the lock again through the same descriptor succeeds, so Wait can ask in each round.
    return flock(Pipe_.Number(), LOCK_EX | LOCK_NB) == 0;
}

void TNamedEvent::Signal() {
    // It fails only on a full pipe, which is signalled already.
    [[maybe_unused]] const auto written = write(Pipe_.Number(), "!", 1);
}

bool TNamedEvent::Wait(const std::stop_token& stop) {
    const TFileDescriptor wake(eventfd(0, EFD_CLOEXEC));
    // Declared after the descriptor it writes to, so it is gone before that one closes.
    const std::stop_callback onStop(stop, [&] { eventfd_write(wake.Number(), 1); });
    std::array watched{pollfd{.fd = wake.Number(), .events = POLLIN},
                       pollfd{.fd = Pipe_.Number(), .events = POLLIN}};
    while (!stop.stop_requested()) {
        if (!TakeOwnership()) {
            // A lock that becomes free cannot be polled for, so it is tried again at intervals.
            // Only the wake descriptor is watched meanwhile, as the signals are the owner's to
            // read.
            poll(watched.data(), 1, kOwnershipCheckInterval);
        } else if (Drain(Pipe_)) {
            return true;
        } else {
            // Without an eventfd, nothing would end an endless poll on a stop request, hence the
            // interval.
            poll(watched.data(), watched.size(), wake.IsOpen() ? -1 : kOwnershipCheckInterval);
        }
    }
    return false;
}

// Every holder has a shared lock on the file.
TSharedMemory::TSharedMemory(const std::filesystem::path& folder, std::string_view name,
                             size_t size) {
    MakePrivateFolder(folder);
    File_ =
        TFileDescriptor(open((folder / name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kPrivateFile));
    // Must come before the shared lock: a first holder empties what remained in the file, so that
    // its memory starts as zeros.
    DiscardIfAlone();
    if (flock(File_.Number(), LOCK_SH) != 0 ||
        posix_fallocate(File_.Number(), 0, static_cast<off_t>(size)) != 0) {
        return;
    }
    void* view = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, File_.Number(), 0);
    if (view != MAP_FAILED) {
        View_ = {static_cast<uint8_t*>(view), size};
    }
}

TSharedMemory::~TSharedMemory() {
    if (!View_.empty()) {
        munmap(View_.data(), View_.size());
    }
    DiscardIfAlone();
}

bool TSharedMemory::DiscardIfAlone() {
    // The exclusive lock is refused while another holder has its shared one, so the contents last
    // until the final holder leaves.
    return flock(File_.Number(), LOCK_EX | LOCK_NB) == 0 && ftruncate(File_.Number(), 0) == 0;
}

}  // namespace platform
