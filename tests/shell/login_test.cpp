/*
 * Checks the login in three parts: the name offered, the login procedure and the forms themselves.
 * For the procedure the forms are replaced by queues of answers, and the outcome is read from the
 * result, the messages and the current configuration. The real forms are driven by keys sent to
 * whichever widget has the focus.
 */
#include "shell/login/login.h"

#include <deque>

#include <gmock/gmock.h>
#include <QLineEdit>
#include <QTest>

#include "platform/resources/packed_library.h"
#include "shell/login/last_user.h"
#include "shell/login/login_form.h"
#include "shell/login/validate_form.h"
#include "tests/shell/fixtures.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(LastUserTest, TheAccountsNameIsOfferedTidilyUntilSomebodyHasPlayed) {
    tests::TFakeAccount account;
    // Names all in one case are tidied: up to three letters become capitals, longer ones keep just
    // the first. Letters count, not bytes: "zoë" takes four bytes in UTF-8 like "john", yet
    // becomes "ZOË". Mixed case stays as it is.
    for (const auto& [user, offered] : std::map<std::string, std::string>{{"ADMIN", "Admin"},
                                                                          {"john", "John"},
                                                                          {"al", "AL"},
                                                                          {"zoë", "ZOË"},
                                                                          {"émile", "Émile"},
                                                                          {"McKay", "McKay"},
                                                                          {"", ""}}) {
        account.User = user;
        EXPECT_EQ(ReadLastUser(account), offered);
    }
    WriteLastUser(account, "bob");
    // A recorded name comes back untouched, not as "BOB".
    EXPECT_EQ(ReadLastUser(account), "bob");
}

// Answers as scripted, and cancels when the script has run out.
class LoginTest : public tests::TProfilesFixture, private DLoginForms {
protected:
    LoginTest() {
        // The unusual sum tells John's loaded profile from a new player's 165. Dropping the
        // configuration afterwards leaves his file but nobody logged in.
        SavePlayer({"John", "secret"}, 777);
        Config.Replace(nullptr);
    }

    bool LogIn(const std::optional<TCredentials>& preset = {}) {
        return Login(Profiles, *this, Boxes, preset);
    }

    std::deque<std::optional<TCredentials>> Typed;
    std::deque<std::optional<std::string>> Retyped;

private:
    template <typename TAnswer>
    static TAnswer Next(std::deque<TAnswer>& script) {
        TAnswer answer = script.empty() ? std::nullopt : script.front();
        // Erases nothing when the script is empty, where removing the front element would be
        // undefined.
        script.erase(script.begin(), script.begin() + (script.empty() ? 0 : 1));
        return answer;
    }

    std::optional<TCredentials> AskCredentials() override { return Next(Typed); }
    std::optional<std::string> NewPlayerDialog(const TCredentials&) override {
        return Next(Retyped);
    }
};

TEST_F(LoginTest, AWrongPasswordMayBeTriedAgain) {
    // The second try also shows that the case of the name does not matter.
    Typed = {TCredentials{"John", "guess"}, TCredentials{"john", "secret"}};
    ASSERT_TRUE(LogIn());
    EXPECT_THAT(Boxes.Shown, ElementsAre(HasSubstr("access is denied")));
    EXPECT_EQ(Config->General.Player.Money, 777);
}

TEST_F(LoginTest, AnUnknownNameBecomesANewPlayerOnlyWhenConfirmed) {
    Typed = {TCredentials{"Jonh", "secret"}, TCredentials{"Anna", "first"}};
    // The first answer declines, which leads back to the credentials; the second confirms, and its
    // password is the one that is kept.
    Retyped = {std::nullopt, "second"};
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Config->General.Player,
              (core::TPlayerConfigInfo{.Name = "Anna", .Password = "second", .Money = 165}));
}

TEST_F(LoginTest, PresetCredentialsNeedNoFormUnlessTheyFail) {
    EXPECT_FALSE(LogIn(TCredentials{"John", "stale"}));
    // The path leads to John's own file and the password is right, so the name itself has to be
    // refused.
    EXPECT_FALSE(LogIn(TCredentials{"../Users/John", "secret"}));
    EXPECT_FALSE(Config.LoggedIn());
    EXPECT_TRUE(LogIn(TCredentials{"John", "secret"}));
    EXPECT_THAT(Boxes.Shown, IsEmpty());
}

class LoginFormsTest : public testing::Test {
protected:
    static void Type(QWidget& form, const QString& text) {
        QTest::keyClicks(form.focusWidget(), text);
        QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    }

    std::unique_ptr<platform::TResourceLibrary> Library =
        platform::TPackedResourceFolder(tests::GameFolder()).Open("MGravok.Dll");
    tests::TFakeMessageBoxes Boxes;
};

TEST_F(LoginFormsTest, TheFormStaysUntilTheNameCanBeAFilesName) {
    TLoginForm form(*Library, Boxes, "");
    form.show();
    Type(form, "");
    EXPECT_THAT(Boxes.Shown, ElementsAre(HasSubstr("Don't you have a name?")));

    // Path separators, the two dot names, blanks, and control characters both inside and beyond
    // ASCII.
    for (const char* name : {"../x", "a\\b", ".", "..", "   ", "a\x01", "a\u0085b"}) {
        Boxes.Shown.clear();
        // Replaces the whole text, whatever the round before left; the cast needs the focus to be
        // back on the name.
        static_cast<QLineEdit*>(form.focusWidget())->setText(name);
        Type(form, "");
        EXPECT_THAT(Boxes.Shown, ElementsAre(HasSubstr("cannot hold a slash"))) << name;
    }
    ASSERT_TRUE(form.isVisible());

    // The refused name must give way to the typing, and the field stops after 18 characters. A dot
    // inside the name is fine, and the blank at the end stays.
    Type(form, "Anna.Smith of the Hills");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Credentials().Name, "Anna.Smith of the ");
}

TEST_F(LoginFormsTest, ANewPlayerTypesThePasswordUntilItMatches) {
    TValidateForm form(*Library, Boxes, {"Anna", "secret"});
    form.show();
    Type(form, "sercet");
    EXPECT_THAT(Boxes.Shown, ElementsAre("Passwords do not match"));
    ASSERT_TRUE(form.isVisible());

    // The wrong attempt must not remain in front of this text, or the two could not match.
    Type(form, "secret");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Password(), "secret");
}

}  // namespace
}  // namespace shell
