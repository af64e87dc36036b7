/*
 * Maps files read-only and advises the system about their pages. Releasing rounds a range inward
 * to whole pages, so that neighbouring bytes keep theirs, while prefetching rounds it outward.
 */
#include "platform/system/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

#include "platform/errors.h"
#include "platform/file_descriptor.h"

namespace platform {
namespace {

// The pages that lie within the bytes, or with `outward`, those that the bytes touch.
std::pair<void*, size_t> Pages(TByteView bytes, bool outward) {
    const uintptr_t mask = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE)) - 1;
    const auto begin = reinterpret_cast<uintptr_t>(bytes.data());
    const uintptr_t end = begin + bytes.size();
    // With pages of 4096, bytes 5000 to 13000 give 8192 to 12288 inward and 4096 to 16384 outward.
    // Inward, a range within one page can end before it starts, which counts as size 0.
    const uintptr_t first = outward ? begin & ~mask : (begin + mask) & ~mask;
    const uintptr_t last = outward ? (end + mask) & ~mask : end & ~mask;
    // The system takes pages by their addresses.
    return {reinterpret_cast<void*>(first),  // NOLINT(performance-no-int-to-ptr)
            last > first ? last - first : 0};
}

}  // namespace

TMappedFile::TMappedFile(const std::filesystem::path& path) {
    const TFileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    // A failed open or an empty file needs no check of its own, since mmap then fails as well. The
    // mapping outlives the descriptor, which closes on return.
    Size_ = static_cast<size_t>(lseek(file.Number(), 0, SEEK_END));
    Address_ = mmap(nullptr, Size_, PROT_READ, MAP_PRIVATE, file.Number(), 0);
    if (Address_ == MAP_FAILED) {
        throw EFileError("Cannot open file " + path.string());
    }
}

TMappedFile::~TMappedFile() {
    munmap(Address_, Size_);
}

void TMappedFile::ReleaseMemory() const {
    madvise(Address_, Size_, MADV_DONTNEED);
}

void ReleaseFilePages(TByteView bytes) {
    const auto [first, size] = Pages(bytes, false);
    if (size > 0) {
        madvise(first, size, MADV_DONTNEED);
    }
}

void PrefetchFilePages(TByteView bytes) {
    const auto [first, size] = Pages(bytes, true);
    if (size > 0) {
        madvise(first, size, MADV_WILLNEED);
    }
}

}  // namespace platform
