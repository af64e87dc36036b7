#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8. Letter case is folded for ASCII and the Latin-1, Greek and Cyrillic alphabets.
namespace platform {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Equality without regard to letter case.
bool SameText(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);

size_t CharacterCount(std::string_view text);

// The longest start of `text` that fits the limit and ends between two characters.
std::string_view CutToBytes(std::string_view text, size_t limit);
std::string_view CutToCharacters(std::string_view text, size_t limit);

// The text of a fixed-size field: up to its first zero byte, or all of it.
std::string_view UpToZero(std::string_view field);

}  // namespace platform
