#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// The text of an initialisation file. Sections and keys are found in any letter case, and the
// first of two equal keys holds. A value runs to the end of its line, semicolons included; blanks
// around it and one pair of enclosing double quotes are not part of it.
class TIniFile {
public:
    explicit TIniFile(std::string_view text);

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;

private:
    std::map<std::pair<std::string, std::string>, std::string> Values_;
};

}  // namespace platform
