#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"

namespace media {

class TInput;
class TOutput;

// An object that can be streamed. A descendant writes its fields in Write and reads them, in the
// same order, in a constructor that takes the TInput; each calls its base first.
class TStreamable {
public:
    virtual ~TStreamable() = default;

    // The name under which the class is registered.
    virtual std::string_view ClassName() const = 0;

    virtual void Write(TOutput& output) const;

protected:
    TStreamable() = default;
    TStreamable(const TStreamable&) = default;
    TStreamable& operator=(const TStreamable&) = default;

    // Gives the object the stream's next id.
    explicit TStreamable(TInput& input);
};

struct TStreamClass {
    std::string Name;
    std::function<std::unique_ptr<TStreamable>(TInput&)> CreateFrom;  // none: an abstract class
};

// For a class with a kClassName and a constructor that needs nothing but the input.
template <typename TClass>
TStreamClass StreamClassOf() {
    return {std::string(TClass::kClassName),
            [](TInput& input) { return std::make_unique<TClass>(input); }};
}

// Its message is the name of the class.
struct EClassNotFound : platform::EError {
    using EError::EError;
};

// The classes that a stream may name.
class TClassRegistry {
public:
    // A stream may also name one of the ancestors, nearest first, that is not registered itself.
    void RegisterClass(TStreamClass streamClass, std::vector<TStreamClass> ancestors = {});

    const TStreamClass& Resolve(std::string_view name) const;

private:
    std::vector<TStreamClass> Registered_;
    std::vector<TStreamClass> Ancestors_;
};

}  // namespace media
