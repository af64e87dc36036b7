#include "platform/system/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>

#include "platform/errors.h"
#include "platform/file_descriptor.h"

namespace platform {

TMappedFile::TMappedFile(const std::filesystem::path& path) {
    const TFileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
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

}  // namespace platform
