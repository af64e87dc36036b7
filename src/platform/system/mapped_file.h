#pragma once

#include <filesystem>

#include "platform/bytes.h"

namespace platform {

// A file's bytes, which take memory only where they have been looked at. Like a library of code, it
// may be replaced meanwhile, but not rewritten in place.
class TMappedFile {
public:
    // Raises EFileError, also for an empty file.
    explicit TMappedFile(const std::filesystem::path& path);
    TMappedFile(const TMappedFile&) = delete;
    TMappedFile& operator=(const TMappedFile&) = delete;
    ~TMappedFile();

    TByteView Bytes() const { return {static_cast<const uint8_t*>(Address_), Size_}; }

    // Gives back the memory of what has been looked at. The bytes stay valid.
    void ReleaseMemory() const;

private:
    void* Address_;
    size_t Size_;
};

// For bytes that a file's read-only mapping holds. The whole pages among them leave memory, and are
// read from the file again when next looked at.
void ReleaseFilePages(TByteView bytes);

// Asks for the pages of the bytes to be read ahead, without waiting for them.
void PrefetchFilePages(TByteView bytes);

}  // namespace platform
