#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace platform {

enum class TResourceKind {
    Bitmap,  // a whole BMP file
    Icon,    // a PNG file, drawn at 64 x 64 so that it is sharp at 32 x 32 on any display
    RcData,  // frame images, palette streams, waves, animations
    String,  // UTF-8, named by its decimal id; a format takes printf's %d and %s
};

// A file of named pictures, texts and sounds.
class TResourceLibrary {
public:
    virtual ~TResourceLibrary() = default;

    // Names match in any letter case. The bytes live as long as the library.
    virtual std::optional<TByteView> Find(TResourceKind kind, std::string_view name) const = 0;

    // Raises EResourceNotFound.
    TByteView Load(TResourceKind kind, std::string_view name) const;

    // Empty when the string table lacks the id.
    std::string LoadString(int id) const;

    // Gives back the memory of what has been read, for a reader that keeps a copy or is done with
    // it. The bytes stay valid.
    virtual void ReleaseMemory() const {}

    // True when the bytes lie in pages of a file's read-only mapping, which the system may drop and
    // read from the file again at any time.
    virtual bool LiesInAFile() const { return false; }
};

// The resource libraries beside the program, by file name in any letter case.
class TResourceFolder {
public:
    virtual ~TResourceFolder() = default;

    virtual bool Exists(std::string_view fileName) const = 0;

    // Null when the file is missing or damaged.
    virtual std::unique_ptr<TResourceLibrary> Open(std::string_view fileName) const = 0;

    // Null when the file is missing. Its bytes are checked when they are first read, and a damaged
    // library then holds nothing.
    virtual std::unique_ptr<TResourceLibrary> OpenOptional(std::string_view fileName) const {
        return Open(fileName);
    }
};

}  // namespace platform
