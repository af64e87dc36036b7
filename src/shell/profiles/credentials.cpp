/*
 * Decides whether a player's name can serve as a file name, looking at decoded characters rather
 * than bytes.
 */
#include "shell/profiles/credentials.h"

#include <algorithm>

#include <QString>

namespace shell {

bool IsValidPlayerName(std::string_view name) {
    const QString text = QString::fromUtf8(name);
    // Blanks are trimmed for this test alone: " Ann " passes with its blanks, while a name of
    // blanks only fails.
    return !text.trimmed().isEmpty() && text != "." && text != ".." &&
           std::none_of(text.begin(), text.end(), [](QChar character) {
               return character == '/' || character == '\\' ||
                      character.category() == QChar::Other_Control;
           });
}

}  // namespace shell
