/*
 * Builds both lookups on the virtual Find, so that a kind of library supplies just that search;
 * string ids are looked up as decimal names.
 */
#include "platform/resource_library.h"

#include "platform/errors.h"

namespace platform {

TByteView TResourceLibrary::Load(TResourceKind kind, std::string_view name) const {
    const std::optional<TByteView> bytes = Find(kind, name);
    if (!bytes) {
        throw EResourceNotFound(name);
    }
    return *bytes;
}

std::string TResourceLibrary::LoadString(int id) const {
    return std::string(
        AsText(Find(TResourceKind::String, std::to_string(id)).value_or(TByteView())));
}

}  // namespace platform
