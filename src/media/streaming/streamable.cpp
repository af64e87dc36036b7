/*
 * Objects pass themselves to the stream through Enter, both when read and when written, while the
 * registry maps the class names found in a stream to their factories.
 */
#include "media/streaming/streamable.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "media/streaming/object_stream.h"

namespace media {

TStreamable::TStreamable(TInput& input) {
    input.Enter(*this);
}

void TStreamable::Write(TOutput& output) const {
    output.Enter(*this);
}

void TClassRegistry::RegisterClass(TStreamClass streamClass, std::vector<TStreamClass> ancestors) {
    // Only the names in Registered_ must be unique. Ancestors are not checked, since several
    // classes may share a base.
    platform::Assert(
        std::ranges::find(Registered_, streamClass.Name, &TStreamClass::Name) == Registered_.end(),
        "(Serializables.IndexOf(which) < 0) at Persistent::RegisterClass", "Persistent");
    Registered_.push_back(std::move(streamClass));
    std::ranges::move(ancestors, std::back_inserter(Ancestors_));
}

// Registered classes win over ancestors of the same name. The reference points into a vector, so a
// later RegisterClass may invalidate it.
const TStreamClass& TClassRegistry::Resolve(std::string_view name) const {
    for (const auto* classes : {&Registered_, &Ancestors_}) {
        const auto found = std::ranges::find(*classes, name, &TStreamClass::Name);
        if (found != classes->end()) {
            return *found;
        }
    }
    throw EClassNotFound(std::string(name));
}

}  // namespace media
