/*
 * Gives the shell tests a user account held in memory and a profile store that works in a
 * temporary folder. The fixture's store and folder object share one set of message boxes, so a
 * test sees the messages of both in one list.
 */
#pragma once

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "core/settings/current_config.h"
#include "platform/system/user_account.h"
#include "shell/profiles/profile_store.h"
#include "tests/support/fake_platform.h"
#include "tests/support/folders.h"

namespace tests {

struct TFakeAccount final : platform::TUserAccount {
    std::string UserName() const override { return User; }

    std::string ReadString(std::string_view key, std::string_view name) const override {
        // Key and name are joined without a separator, exactly as WriteString does it; the two
        // must stay alike.
        const auto found = Values.find(std::string(key).append(name));
        return found != Values.end() ? found->second : "";
    }

    void WriteString(std::string_view key, std::string_view name, std::string_view value) override {
        Values[std::string(key).append(name)] = value;
    }

    std::string User = "anna";
    std::map<std::string, std::string> Values;
};

// An empty configuration folder beside a program that has just started.
class TProfilesFixture : public testing::Test {
protected:
    void SavePlayer(const shell::TCredentials& credentials, int32_t money = 165) {
        Profiles.CreateNewPlayerConfig(credentials);
        Config->General.Player.Money = money;
        ASSERT_TRUE(Profiles.SaveCurrentConfig());
    }

    // Later members take earlier ones in their constructors, so this order matters.
    TTemporaryFolder Program;
    const std::filesystem::path Users = Program.Path() / "Users";
    TFakeMessageBoxes Boxes;
    shell::TConfigFolder Folder{Program.Path(), {}, Boxes};
    core::TCurrentConfig Config;
    shell::TProfileStore Profiles{Config, Folder, Boxes};
};

}  // namespace tests
