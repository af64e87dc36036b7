/*
 * Gets the user's name from the password database and keeps strings in QSettings, opened afresh
 * for each read or write from a key split at its backslashes.
 */
#include "platform/desktop/desktop_account.h"

#include <pwd.h>
#include <unistd.h>

#include <array>

#include <QSettings>

namespace platform {
namespace {

class TKeySettings : public QSettings {
public:
    explicit TKeySettings(std::string_view key) : TKeySettings(QString::fromUtf8(key)) {}

private:
    // Sections count from 0 and empty ones are skipped: in "\Software\Maker\Program\Rest",
    // Software is 0 and goes unused, Maker is 1, Program is 2, and 3 to -1 is everything after
    // them.
    explicit TKeySettings(const QString& key) : QSettings(Levels(key, 1, 1), Levels(key, 2, 2)) {
        beginGroup(Levels(key, 3, -1));
    }

    static QString Levels(const QString& key, int first, int last) {
        return key.section('\\', first, last, QString::SectionSkipEmpty);
    }
};

}  // namespace

std::string TDesktopAccount::UserName() const {
    std::array<char, 4096> texts{};
    passwd entry{};
    passwd* found = nullptr;
    getpwuid_r(getuid(), &entry, texts.data(), texts.size(), &found);
    // A failed lookup or a missing entry leaves the pointer null and gives an empty name. The name
    // lies in the local buffer, so it is returned as a copy.
    return found != nullptr ? found->pw_name : "";
}

std::string TDesktopAccount::ReadString(std::string_view key, std::string_view name) const {
    return TKeySettings(key).value(QString::fromUtf8(name)).toString().toStdString();
}

void TDesktopAccount::WriteString(std::string_view key, std::string_view name,
                                  std::string_view value) {
    TKeySettings(key).setValue(QString::fromUtf8(name), QString::fromUtf8(value));
}

}  // namespace platform
