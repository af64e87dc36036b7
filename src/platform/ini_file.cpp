#include "platform/ini_file.h"

#include <algorithm>
#include <charconv>

#include <ini.h>

#include "platform/text.h"

namespace platform {
namespace {

// The parser finds the sections and keys. It would cut a long value short, end one at a semicolon
// and take an indented line for a continuation, so lines reach it trimmed, and each value is taken
// from the whole line.
struct TParse {
    std::string_view Rest;
    std::string_view Line;
    std::map<std::pair<std::string, std::string>, std::string>& Values;
};

char* NextLine(char* buffer, int size, void* user) {
    auto& parse = *static_cast<TParse*>(user);
    if (parse.Rest.empty()) {
        return nullptr;
    }
    const std::string_view line = parse.Rest.substr(0, parse.Rest.find('\n'));
    parse.Rest.remove_prefix(std::min(line.size() + 1, parse.Rest.size()));
    parse.Line = Trim(line);
    buffer[parse.Line.copy(buffer, size - 2)] = '\0';
    return buffer;
}

std::string_view Unquote(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

int KeepValue(void* user, const char* section, const char* key, const char* /*value*/) {
    auto& parse = *static_cast<TParse*>(user);
    const std::string_view value = parse.Line.substr(parse.Line.find_first_of("=:") + 1);
    parse.Values.try_emplace({ToLower(section), ToLower(key)}, Unquote(Trim(value)));
    return 1;
}

}  // namespace

TIniFile::TIniFile(std::string_view text) {
    TParse parse{.Rest = text, .Values = Values_};
    ini_parse_stream(NextLine, &parse, KeepValue, &parse);
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
    const auto found = Values_.find({ToLower(section), ToLower(key)});
    return found == Values_.end() ? std::string(fallback) : found->second;
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
    const std::string text = ReadString(section, key, "");
    int value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace platform
