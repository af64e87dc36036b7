#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace lobbysite {

// Markup. A text becomes markup only by being escaped, or by standing in a template.
class THtml {
public:
    THtml() = default;
    THtml(const std::string& text);  // NOLINT(*-explicit-*)

    THtml& operator+=(const THtml& more);
    const std::string& Markup() const { return Markup_; }

private:
    friend class TTemplates;

    std::string Markup_;
};

// The files <name>.html of a folder, in which {{key}} stands for a value.
class TTemplates {
public:
    using TValues = std::map<std::string_view, THtml>;

    // Raises platform::EFileError.
    explicit TTemplates(const std::filesystem::path& folder);

    // Raises std::out_of_range for a template or a value that is missing.
    THtml Fill(const std::string& name, const TValues& values = {}) const;

private:
    std::map<std::string, std::string> Texts_;
};

}  // namespace lobbysite
