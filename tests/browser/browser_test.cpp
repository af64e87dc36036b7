/*
 * Tests the browser's parts directly, then the whole program as a separate process against a local
 * web server. The server's handlers note page requests in Asked and answer with Content; they run
 * on other threads, so both are used under Lock. A settings file leads the program to the server's
 * port. The tests prepare Content before they start the browser, and then wait for requests,
 * windows or a file, since nothing else tells them how far the program has come.
 */
#include <atomic>
#include <csignal>
#include <memory>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "browser/button_images.h"
#include "browser/downloads.h"
#include "browser/progress_panel.h"
#include "browser/site_page.h"
#include "launcher/api/session_file_type.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "tests/e2e/driver/computer.h"
#include "tests/e2e/driver/waiting.h"
#include "tests/support/raised.h"

namespace browser {
namespace {

using testing::ElementsAre;
using tests::Await;
using tests::TWindow;

// The first pixel, red 0xF8, is close enough to 0xFF and turns white, while 0xF0 is too far off
// and stays. The white pixel turns teal, which is also the mask colour, and so ends as 0: masking
// sees the colours after the swap.
TEST(TintTest, SwapsOnlyColoursThatAreAlikeAndMasksAfterwards) {
    const std::array pixels{qRgb(0xF8, 0, 0), qRgb(0xF0, 0, 0), qRgb(0xFF, 0xFF, 0xFF)};
    // The image borrows the array without copying it. As the data is passed as const, Qt copies it
    // before the first write, so `pixels` still holds the old colours for the comparison.
    TImageList list{
        QImage(reinterpret_cast<const uchar*>(pixels.data()), 3, 1, QImage::Format_RGB32)};
    const QRgb teal = qRgb(0, 0x80, 0x80);
    TintImages(list, {pixels[2], qRgb(0xFF, 0, 0)}, {teal, pixels[2]}, teal);
    EXPECT_THAT((std::array{list[0].pixel(0, 0), list[0].pixel(1, 0), list[0].pixel(2, 0)}),
                ElementsAre(pixels[2], pixels[1], 0U));

    EXPECT_EQ(tests::Raised<platform::EError>([&] { TintImages(list, {teal}, {}, teal); }),
              "TintImages: Color arrays must have same size");
}

TEST(ButtonImagesTest, KeepNoKeyColour) {
    const TButtonImages images(tests::GameFolder() / "pictures/browser", QPalette(Qt::gray));
    for (const QIcon& icon : {images.MainIcon(0), images.MainIcon(4), images.LinkIcon()}) {
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active}) {
            // An icon without sizes for this mode yields a null picture, which the next line
            // catches.
            const QImage picture = icon.pixmap(icon.availableSizes(mode).value(0), mode).toImage();
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0);
            for (int x = 0; x < picture.width(); ++x) {
                // One row, a third of the way down, is searched for leftover red and dark red.
                EXPECT_THAT(picture.pixelColor(x, picture.height() / 3),
                            testing::Not(testing::AnyOf(QColor(Qt::red), QColor(Qt::darkRed))));
            }
        }
    }
}

TEST(ProgressPanelTest, FillsItsShareAndNothingForAMaximumOfZero) {
    TProgressPanel panel;
    panel.resize(100, 20);
    const auto filled = [&](int x) {
        return panel.grab().toImage().pixel(x, 10) == panel.palette().color(QPalette::Dark).rgb();
    };
    // 10 of 40 on a width of 100 fills 25 columns, 0 to 24, so column 25 is the first one left
    // empty.
    panel.SetProgress(10, 40);
    EXPECT_TRUE(filled(24));
    EXPECT_FALSE(filled(25));
    panel.SetProgress(10, 0);
    EXPECT_FALSE(filled(5));
}

TEST(DownloadsTest, OnlyTheSiteItselfMayStartTheGame) {
    const auto taken = [](const char* page, const char* source) {
        return IsSessionFileOfSite({QUrl(page), QUrl(source), launcher::kSessionFileType},
                                   QUrl("http://site/"));
    };
    // Neither the case of the host nor an explicit default port makes another site.
    EXPECT_TRUE(taken("http://site/lobby", "http://SITE:80/join"));
    for (const char* other : {"http://site:81/", "https://site/", "http://site.other/",
                              "http://site@other/", "blob:http://site/1", "file:///x", ""}) {
        EXPECT_FALSE(taken("http://site/lobby", other)) << other;
        EXPECT_FALSE(taken(other, "http://site/join")) << other;
    }
}

TEST(SitePageTest, ShowsTheSiteAndTheEmptyPageAlone) {
    const QUrl site("http://site/");
    // The empty page is matched exactly: `about:blank` may be shown, but `about:blank#x` below may
    // not.
    for (const char* shown : {"http://SITE:80/lobby?x#y", "about:blank", "about:srcdoc"}) {
        EXPECT_TRUE(MayShow(QUrl(shown), site)) << shown;
    }
    for (const char* other : {"http://site:81/", "https://site/", "http://site.other/",
                              "http://site@other/", "data:text/html,site", "blob:http://site/1",
                              "about:blank#x", "javascript:1", "file:///x", ""}) {
        EXPECT_FALSE(MayShow(QUrl(other), site)) << other;
    }
}

// The real program, before a site that notes which pages are asked for.
class BrowserTest : public testing::Test {
protected:
    static constexpr auto kTitle = "Gravok Fracas Web Browser";

    BrowserTest() {
        // Downloads are not noted in Asked, so they do not disturb the counts and lists of pages.
        Site.Get("/file", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("Content-Disposition", "attachment; filename=../../x.gravok");
            response.set_content(request.get_param_value("text"), request.get_param_value("type"));
        });
        Site.Get("/elsewhere",
                 [this](const httplib::Request& request, httplib::Response& response) {
                     const std::scoped_lock lock(Lock);
                     Asked.push_back(request.target);
                     response.set_redirect(ElsewhereRoot);
                 });
        // Handlers are tried in the order they were added, so this one, which matches every path,
        // must come last.
        Site.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(Lock);
            Asked.push_back(request.target);
            // The empty icon keeps the browser from asking for a default one, which would turn up
            // in Asked.
            response.set_content("<link rel=icon href=data:,>" + Content, "text/html");
        });
        const int port = Site.bind_to_any_port("127.0.0.1");
        Serving = std::jthread([this] { Site.listen_after_bind(); });
        // Stopping a server that does not run yet has no effect, and the join of Serving would
        // then wait forever.
        Await("the site", [this] { return Site.is_running(); });
        platform::SaveFile(
            Computer.Installation() / "settings.ini",
            platform::AsBytes("[Lobby]\nSiteRootUrl = http://127.0.0.1:" + std::to_string(port)));
    }

    ~BrowserTest() override { Site.stop(); }

    std::unique_ptr<tests::TProcess> Start(std::vector<std::string> arguments = {}) {
        return Computer.Start("GF Web Browser.exe", std::move(arguments));
    }

    // Waits for at least `count` pages and returns a copy made under the lock, since requests may
    // still come in. It may hold more than `count`, which an exact comparison then reveals.
    std::vector<std::string> AwaitPages(size_t count) {
        std::vector<std::string> asked;
        Await("a request for a page", [&] {
            const std::scoped_lock lock(Lock);
            asked = Asked;
            return asked.size() >= count;
        });
        return asked;
    }

    tests::TComputer Computer;
    std::mutex Lock;
    std::string Content;
    std::vector<std::string> Asked;
    httplib::Server Site;
    std::string ElsewhereRoot;
    // Declared last and so destroyed first: the thread is joined while the server, the list and
    // the lock it uses still exist.
    std::jthread Serving;
};

TEST_F(BrowserTest, ASecondStartWakesTheFirstUnlessThatWasKilled) {
    const auto first = Start({"lobby/lobby.asp?Page=1"});
    AwaitPages(1);
    Computer.Minimise(Computer.AwaitActive(kTitle));
    // Without this wait the window might still be active from before, and the check for its waking
    // would prove nothing.
    Computer.AwaitWindow("the minimised browser", [](const TWindow& it) { return it.Minimised; });

    EXPECT_EQ(Start({"download.asp"})->AwaitExit(), 0);
    EXPECT_EQ(Computer.AwaitActive(kTitle).Process, first->Id());

    // SIGKILL leaves the process no chance to tidy up, so the next start meets whatever remains
    // and must still open a page of its own. The final list also shows that `download.asp` was
    // never asked for.
    first->Signal(SIGKILL);
    first->AwaitExit();
    const auto next = Start();
    EXPECT_THAT(AwaitPages(2), ElementsAre("/lobby/lobby.asp?Page=1", "/"));
}

// Each way leaves a step later than the one before, as a new one would cancel a navigation that is
// still being decided.
TEST_F(BrowserTest, StaysOnTheSiteWhateverAPageTries) {
    httplib::Server elsewhere;
    std::atomic<int> visits = 0;
    // Runs before any routing, so a request for whatever path counts as a visit.
    elsewhere.set_pre_routing_handler([&](const httplib::Request&, httplib::Response&) {
        ++visits;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    const int port = elsewhere.bind_to_any_port("127.0.0.1");
    const std::jthread serving([&] { elsewhere.listen_after_bind(); });
    // Stopped before `serving` joins, also when a wait below fails.
    const std::unique_ptr<httplib::Server, void (*)(httplib::Server*)> stopping(
        &elsewhere, [](httplib::Server* server) { server->stop(); });
    {
        // The lock is released before the browser starts, as the handlers need it to answer.
        const std::scoped_lock lock(Lock);
        ElsewhereRoot = "http://127.0.0.1:" + std::to_string(port);
        Content = fmt::format(
            "<iframe src='{0}/frame'></iframe><iframe src='/elsewhere'></iframe>"
            "<form id=form method=post action='{0}/form'></form><a id=link href='{0}/link'></a>"
            "<script>const steps = [() => open('{0}/window'), () => form.submit(),"
            "  () => link.click(), () => location = '{0}/script', () => location = '/home'];"
            "steps.forEach((step, i) => setTimeout(step, 300 * (i + 1)));</script>",
            ElsewhereRoot);
    }
    const auto browser = Start({"start"});
    // The steps are due at 300, 600, 900, 1200 and 1500 ms. The last one stays on the site, so its
    // request shows that the four forbidden ones have had their turn.
    Await("the last step", [&] {
        const std::scoped_lock lock(Lock);
        return std::ranges::find(Asked, "/home") != Asked.end();
    });
    browser->Signal(SIGTERM);
    browser->AwaitExit();
    // Read after the browser has exited, when no further visit can come. `/elsewhere` belongs to
    // the site and is asked for; only its redirect leads away.
    EXPECT_EQ(visits, 0);
    EXPECT_THAT(AwaitPages(3), ElementsAre("/start", "/elsewhere", "/home"));
}

TEST_F(BrowserTest, OpensASessionFileInTheLauncherAndNoOtherDownload) {
    Computer.ReplaceProgram(launcher::kProgramName, "cat \"$1\" >>opened");
    {
        const std::scoped_lock lock(Lock);
        Content =
            std::string("<iframe src='/file?text=script&type=application/x-sh'></iframe>") +
            "<body onload=\"location = '/file?text=battle&type=" + launcher::kSessionFileType +
            "'\">";
    }
    const auto browser = Start();
    const auto opened = Computer.Installation() / "opened";
    // The shell creates the file before `cat` writes to it, so its existence alone would be too
    // early a sign.
    Await("the launcher", [&] { return exists(opened) && file_size(opened) > 0; });
    browser->Signal(SIGTERM);
    browser->AwaitExit();

    EXPECT_EQ(platform::AsText(platform::LoadFile(opened)), "battle");
    for (const auto& left :
         std::filesystem::recursive_directory_iterator(Computer.RuntimeFolder())) {
        EXPECT_NE(left.path().extension(), launcher::kSessionFileExtension);
    }
}

}  // namespace
}  // namespace browser
