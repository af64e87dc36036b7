/*
 * Builds the messages of the two errors whose texts carry details, such as "Resource intro not
 * found", before EError stores them.
 */
#include "platform/errors.h"

#include <fmt/core.h>

namespace platform {

EResourceNotFound::EResourceNotFound(std::string_view name)
    : EError(fmt::format("Resource {} not found", name)) {}

EAssertionFailed::EAssertionFailed(std::string_view message, std::string_view unit, unsigned line)
    : EError(fmt::format("{} ({}, line {})", message, unit, line)) {}

}  // namespace platform
