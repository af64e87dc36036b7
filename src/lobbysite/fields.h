#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "lobbysite/battle.h"
#include "platform/errors.h"

namespace lobbysite {

enum class TStatus {
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    Gone = 410,
    TooMany = 429,
    HeadersTooLarge = 431,
    Busy = 503,
};

// A request that the site turns down. The message is for the visitor.
struct ERefused : platform::EError {
    ERefused(TStatus status, const std::string& message) : EError(message), Status(status) {}

    TStatus Status;
};

// The values of a query or a form, by keys in any letter case.
class TFields {
public:
    explicit TFields(const std::multimap<std::string, std::string>& values) : Values_(values) {}

    bool Has(std::string_view key) const;

    // Empty when it is missing.
    std::string Text(std::string_view key) const;
    std::optional<int> Number(std::string_view key) const;

private:
    std::multimap<std::string, std::string>::const_iterator Find(std::string_view key) const;

    const std::multimap<std::string, std::string>& Values_;
};

// The values of a form's body (application/x-www-form-urlencoded), decoded. A broken escape
// stands for itself.
std::multimap<std::string, std::string> DecodeForm(std::string_view body);

constexpr size_t kMaxBattleNameLength = 40;  // characters, like the two below
constexpr size_t kMaxHostNameLength = 18;
constexpr size_t kMaxPasswordLength = 20;

// Raises ERefused for a field that is missing, out of range or not one line of UTF-8.
TBattlePlan ReadBattlePlan(const TFields& form);

}  // namespace lobbysite
