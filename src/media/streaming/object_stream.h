#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "media/streaming/streamable.h"
#include "platform/bytes.h"

namespace media {

// A string of the object stream: an int32 length, then the bytes.
void WriteString(platform::TByteWriter& stream, std::string_view text);
std::string ReadString(platform::TByteReader& stream);

// Writes a graph of objects, each object and each class name only once.
class TOutput {
public:
    explicit TOutput(platform::TByteWriter& stream) : Stream_(stream) {}

    void Write(platform::TByteView bytes) { Stream_.WriteBytes(bytes); }
    void WriteOrdValue(int32_t value, int size);
    void WriteString(std::string_view text) { media::WriteString(Stream_, text); }

    // Its id, and for an object not met before its class and its data. Null is allowed.
    void WriteObject(const TStreamable* object);

    // Gives the object the next id unless it has one.
    void Enter(const TStreamable& object);

private:
    void WriteClass(std::string_view name);

    platform::TByteWriter& Stream_;
    std::vector<const TStreamable*> Objects_{nullptr};
    std::vector<std::string> Classes_;
};

// Reads what a TOutput wrote. Damaged data raises EReadError, EClassNotFound or EListError.
class TInput {
public:
    struct TObjectReference {
        TStreamable* Object = nullptr;
        std::unique_ptr<TStreamable> Owned;  // set where the stream first brings the object
    };

    TInput(platform::TByteReader& stream, const TClassRegistry& registry)
        : Stream_(stream), Registry_(registry) {}

    platform::TByteView Read(size_t count) { return Stream_.ReadBytes(count); }

    // Zero-extended.
    int32_t ReadOrdValue(int size);
    std::string ReadString() { return media::ReadString(Stream_); }

    TObjectReference ReadObject();

    // An object that the caller is to own. Null, an object met before, or one of another class
    // raises EInvalidCast.
    template <typename TClass>
    std::unique_ptr<TClass> ReadNewObject() {
        std::unique_ptr<TStreamable> object = ReadObject().Owned;
        if (dynamic_cast<TClass*>(object.get()) == nullptr) {
            throw platform::EInvalidCast();
        }
        return std::unique_ptr<TClass>(static_cast<TClass*>(object.release()));
    }

    void Enter(TStreamable& object) { Objects_.push_back(&object); }

private:
    const TStreamClass* ReadClass();

    platform::TByteReader& Stream_;
    const TClassRegistry& Registry_;
    std::vector<TStreamable*> Objects_{nullptr};
    std::vector<const TStreamClass*> Classes_{nullptr};
    int Depth_ = 0;
};

}  // namespace media
