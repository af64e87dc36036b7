/*
 * Loads a folder of page templates once and fills them on request, keeping plain text and markup
 * apart by type. A string is escaped when it becomes THtml, while template text and filled values
 * are appended as they stand.
 */
#include "lobbysite/templates.h"

#include <fmt/format.h>

#include "platform/errors.h"
#include "platform/files.h"

namespace lobbysite {

THtml::THtml(const std::string& text) {
    constexpr std::string_view kMeaningful = "&<>\"'";
    for (const char character : text) {
        if (kMeaningful.find(character) != std::string_view::npos) {
            // Writes the character's number, so "<" becomes "&#60;", which is harmless in quoted
            // attributes as well.
            Markup_ += fmt::format("&#{:d};", character);
        } else {
            Markup_ += character;
        }
    }
}

THtml& THtml::operator+=(const THtml& more) {
    Markup_ += more.Markup_;
    return *this;
}

TTemplates::TTemplates(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) {
        throw platform::EFileError("The site's pages are missing: " + folder.string());
    }
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
        // The key is the file name without its extension: "frame.html" is found as "frame".
        Texts_.emplace(file.stem(), platform::AsText(platform::LoadFile(file)));
    }
}

THtml TTemplates::Fill(const std::string& name, const TValues& values) const {
    constexpr std::string_view kOpen = "{{";
    constexpr std::string_view kClose = "}}";
    std::string_view rest = Texts_.at(name);
    THtml html;
    // Searches only what remains of the template, so a value that itself contains "{{" is not
    // filled again.
    for (size_t open = 0; (open = rest.find(kOpen)) != std::string_view::npos;) {
        html.Markup_ += rest.substr(0, open);
        rest.remove_prefix(open + kOpen.size());
        // Without a closing "}}" the key runs to the end of the text, and the lookup below raises
        // out_of_range unless a value has that very name.
        const std::string_view key = rest.substr(0, rest.find(kClose));
        html += values.at(key);
        rest = rest.substr(key.size() + kClose.size());
    }
    html.Markup_ += rest;
    return html;
}

}  // namespace lobbysite
