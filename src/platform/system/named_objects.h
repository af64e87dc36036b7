#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stop_token>
#include <string_view>

#include "platform/file_descriptor.h"

// Objects through which the programs of one user find each other. Each is a file in a private
// folder, but has its state only while a process holds it: a file that is left over means nothing.
namespace platform {

// Where the named objects of this user's desktop session belong. It may not exist yet.
std::filesystem::path RuntimeFolder();

// Makes the folder for this user alone. Raises EFileError when that fails, or when it exists and is
// somebody else's or open to others.
void MakePrivateFolder(const std::filesystem::path& folder);

// An auto-reset event. One of those who hold it is its owner, until that one lets go or dies.
class TNamedEvent {
public:
    // Creates or opens the event. Raises EFileError.
    TNamedEvent(const std::filesystem::path& folder, std::string_view name);

    // False while another is the owner.
    bool TakeOwnership();

    void Signal();

    // Takes ownership as soon as it is free, then waits for a signal. False when told to stop.
    bool Wait(const std::stop_token& stop);

private:
    TFileDescriptor Pipe_;
};

// Memory that is all zeros for whoever opens it first.
class TSharedMemory {
public:
    // Creates or opens the memory. Raises EFileError only for the folder.
    TSharedMemory(const std::filesystem::path& folder, std::string_view name, size_t size);
    TSharedMemory(const TSharedMemory&) = delete;
    TSharedMemory& operator=(const TSharedMemory&) = delete;
    ~TSharedMemory();

    bool IsOpen() const { return File_.IsOpen(); }

    // Empty when the memory could not be mapped.
    std::span<uint8_t> View() const { return View_; }

private:
    bool DiscardIfAlone();

    TFileDescriptor File_;
    std::span<uint8_t> View_;
};

}  // namespace platform
