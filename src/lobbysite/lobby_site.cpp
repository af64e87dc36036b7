/*
 * Answers each web request from one path: Answer calls Route, which weighs the headers, checks the
 * host, then picks by method and path. Fixed pages and static files are built once in the
 * constructor and sent from memory, while the lobby list, session files and reports go through
 * Battles_. A refusal at any depth is thrown as ERefused and becomes a page in Answer, so the
 * methods below it return only successes. The helpers at the top bring host names to one form, so
 * that plain string comparison decides what is the site's own.
 */
#include "lobbysite/lobby_site.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <variant>

#include <fmt/format.h>

#include "launcher/api/session_file_type.h"
#include "lobbysite/fields.h"
#include "lobbysite/session_files.h"
#include "platform/files.h"
#include "platform/text.h"

namespace lobbysite {
namespace {

constexpr size_t kMaxAuthoritySize = 260;
constexpr std::string_view kScheme = "http://";
constexpr std::string_view kFormType = "application/x-www-form-urlencoded";

TAnswer Show(const THtml& page, int status = 200) {
    return {.Status = status,
            .ContentType = "text/html; charset=utf-8",
            .Body = page.Markup(),
            .Headers = {{"Cache-Control", "no-store"}}};
}

// A page that stays the same for as long as the site runs.
TAnswer ShowLasting(const THtml& page) {
    // Show supplies the status, type and headers, and the empty page's markup is not what is sent:
    // the server prefers a non-empty LastingBody. It sends that without copying, so the page
    // passed in must outlive the response, as the entries of FixedPages_ do.
    TAnswer answer = Show(THtml());
    answer.LastingBody = page.Markup();
    return answer;
}

TAnswer HandOut(const std::string& sessionFile) {
    return {.ContentType = launcher::kSessionFileType,
            .Body = sessionFile,
            .Headers = {{"Content-Disposition", fmt::format("attachment; filename=\"battle{}\"",
                                                            launcher::kSessionFileExtension)}}};
}

// The match is exact, so ".PNG" goes out as octet-stream. Answer forbids browsers to guess a
// better type, so a new kind of static file needs its own entry here.
std::string ContentTypeOf(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".png"   ? "image/png"
           : extension == ".css" ? "text/css; charset=utf-8"
           : extension == ".js"  ? "text/javascript; charset=utf-8"
                                 : "application/octet-stream";
}

// Slashes, spaces, "@" and brackets are refused, which keeps paths and user names out of the
// comparisons that follow. The shape is not checked: "a:b:c" passes here and fails only by
// matching no name.
bool IsAuthority(std::string_view text) {
    return !text.empty() && text.size() <= kMaxAuthoritySize &&
           std::ranges::all_of(text, [](unsigned char letter) {
               return std::isalnum(letter) != 0 || letter == '.' || letter == '-' ||
                      letter == '_' || letter == ':';
           });
}

// A host name in lower case, with its port even where that is HTTP's own.
std::string Authority(std::string_view text) {
    std::string authority(text);
    // The letter is taken as unsigned char because std::tolower is undefined for negative values,
    // which a plain char above 127 can have.
    std::ranges::transform(authority, authority.begin(),
                           [](unsigned char letter) { return std::tolower(letter); });
    // Browsers leave out port 80, so "Lobby" and "lobby:80" must both become "lobby:80", while
    // "lobby:8080" stays as it is.
    return authority.find(':') == std::string::npos ? authority + ":80" : authority;
}

// One of the site's names as settings.ini writes it, with or without a scheme and a path.
std::string AuthorityOfAddress(std::string_view address) {
    if (const size_t scheme = address.find("://"); scheme != std::string_view::npos) {
        address.remove_prefix(scheme + 3);
    }
    return Authority(address.substr(0, address.find('/')));
}

TValues Fields(const TRequest& request) {
    TValues fields = request.Query;
    // Only the start of the type is compared, so "; charset=UTF-8" may follow it. A key present in
    // both query and body keeps both values, since merging multimaps drops nothing.
    if (request.Method == "POST" &&
        platform::SameText(
            TFields(request.Headers).Text("Content-Type").substr(0, kFormType.size()), kFormType)) {
        fields.merge(DecodeForm(request.Body));
    }
    return fields;
}

// A session file starts a program, so only the site's own pages may ask for one, and a page
// always says where it comes from. The scheme, host and port must all be the site's.
void CheckOrigin(const TRequest& request) {
    const TFields headers(request.Headers);
    const std::string origin = headers.Text("Origin");
    // The scheme is tested first because substr throws when the text is shorter than the scheme. A
    // missing origin reads as empty and is refused, as is "null". Host has already passed
    // CheckHost, so agreeing with it means agreeing with one of the site's names.
    if (!origin.starts_with(kScheme) || !IsAuthority(origin.substr(kScheme.size())) ||
        Authority(origin.substr(kScheme.size())) != Authority(headers.Text("Host"))) {
        throw ERefused(TStatus::Forbidden, "Battles begin only from this site's own pages.");
    }
}

}  // namespace

// The order of the members matters: Pages_ must exist before FixedPages_ is filled from it, and
// Server_, declared last, is destroyed first, so it stops while the pages and files it sends
// uncopied still exist.
TLobbySite::TLobbySite(const std::filesystem::path& folder, const platform::TClock& clock,
                       const std::vector<std::string>& names)
    : Pages_(folder / "pages"),
      FixedPages_{{"/", Pages_.Home()},
                  {"/lobby/newSession.htm", Pages_.NewBattle()},
                  {"/download.asp", Pages_.Upgrade()},
                  {"/ashmoor/ashmoor.htm", Pages_.Ashmoor()}},
      Battles_(clock),
      Server_(clock, [this](const TRequest& request) { return Answer(request); }) {
    for (const std::filesystem::path& file :
         std::filesystem::directory_iterator(folder / "static")) {
        // The key is built from the file name alone, and a request's path is only looked up among
        // these keys, never opened on disk. A changed file is therefore seen only after a restart.
        StaticFiles_.emplace("/static/" + file.filename().string(),
                             TStaticFile{ContentTypeOf(file),
                                         std::string(platform::AsText(platform::LoadFile(file)))});
    }
    std::ranges::transform(names, std::back_inserter(Names_), AuthorityOfAddress);
}

TAnswer TLobbySite::Answer(const TRequest& request) {
    TAnswer answer;
    try {
        answer = Route(request);
    } catch (const ERefused& refusal) {
        answer = Show(Pages_.Refusal(refusal.what()), static_cast<int>(refusal.Status));
    } catch (const std::exception&) {
        // The whole answer is replaced, so the visitor gets a bare 503 with no body, and the
        // exception's text goes nowhere.
        answer = {.Status = static_cast<int>(TStatus::Busy)};
    }
    // Added after the try block, so that refusals and failures carry these headers too.
    answer.Headers.emplace_back(
        "Content-Security-Policy",
        "default-src 'self'; style-src-attr 'unsafe-inline'; frame-ancestors 'none'");
    answer.Headers.emplace_back("X-Content-Type-Options", "nosniff");
    return answer;
}

TAnswer TLobbySite::Route(const TRequest& request) {
    const size_t headerBytes =
        std::accumulate(request.Headers.begin(), request.Headers.end(), size_t{0},
                        [](size_t sum, const auto& header) {
                            return sum + header.first.size() + header.second.size();
                        });
    // Exactly 100 headers still pass and 101 do not. The bytes are those of names and values,
    // without separators.
    if (request.Headers.size() > kMaxHeaderCount || headerBytes > kMaxHeaderBytes) {
        throw ERefused(TStatus::HeadersTooLarge,
                       "The request's headers are too many, or too long.");
    }
    CheckHost(request);
    const bool get = request.Method == "GET" || request.Method == "HEAD";
    const bool post = request.Method == "POST";
    // The lookup runs for any method, but only GET and HEAD may use its result; a POST to a fixed
    // page falls through to the 404 at the end.
    if (const auto page = FixedPages_.find(request.Path); get && page != FixedPages_.end()) {
        return ShowLasting(page->second);
    }
    if (const auto file = StaticFiles_.find(request.Path); get && file != StaticFiles_.end()) {
        // The body refers to the bytes in StaticFiles_, which must not change once the server
        // runs. Browsers may keep their copy for an hour, so an edited file can show late even
        // after a restart.
        return {.ContentType = file->second.ContentType,
                .LastingBody = file->second.Bytes,
                .Headers = {{"Cache-Control", "max-age=3600"}}};
    }
    if (get && request.Path == "/lobby/lobby.asp") {
        const int page = TFields(request.Query).Number("Page").value_or(1);
        return Show(Pages_.Lobby(Battles_.Battles(), page));
    }
    if (get && request.Path == "/lobby/updateSession.asp") {
        return TakeReport(request);
    }
    if (post && request.Path == "/lobby/newSession.asp") {
        return CreateBattle(request);
    }
    if (post && request.Path == "/lobby/joinSession.asp") {
        return JoinBattle(request);
    }
    throw ERefused(TStatus::NotFound, "There is no such page here.");
}

// A page of another site whose name has been pointed at this one must not pass for its own.
void TLobbySite::CheckHost(const TRequest& request) const {
    const std::string host = TFields(request.Headers).Text("Host");
    // A missing Host is empty and fails the first test. The local address and port are those of
    // the connection itself, so reaching the site by its address needs no entry in Names_.
    if (!IsAuthority(host) ||
        (Authority(host) != fmt::format("{}:{}", request.LocalAddress, request.LocalPort) &&
         std::ranges::count(Names_, Authority(host)) == 0)) {
        throw ERefused(TStatus::BadRequest, "The request does not name this site.");
    }
}

TAnswer TLobbySite::CreateBattle(const TRequest& request) {
    CheckOrigin(request);
    // TFields only refers to its values, and the map that Fields returns lasts just to the end of
    // this statement, so the pair must not be kept in a variable. A bad form throws before Add is
    // called and leaves the list untouched.
    const auto added = Battles_.Add(ReadBattlePlan(TFields(Fields(request))), request.RemoteAddress,
                                    TFields(request.Headers).Text("Host"));
    if (const auto* crowding = std::get_if<TBattleList::TCrowding>(&added)) {
        switch (*crowding) {
            case TBattleList::TCrowding::ListFull:
                throw ERefused(TStatus::Busy,
                               "The lobby is full. Join one of its battles, or try later.");
            case TBattleList::TCrowding::AddressFull:
                throw ERefused(
                    TStatus::TooMany,
                    "Your computer has opened as many battles as it may. Close one first.");
            case TBattleList::TCrowding::NetworkFull:
                throw ERefused(TStatus::TooMany,
                               "Your network has opened as many battles as it may. Try later.");
        }
    }
    // Reached only with a battle, since each case above throws. A new TCrowding value without a
    // case would make std::get throw, and the visitor would see a bare 503.
    return HandOut(HostSessionFile(std::get<TBattle>(added), request.LocalAddress));
}

TAnswer TLobbySite::JoinBattle(const TRequest& request) {
    CheckOrigin(request);
    const auto battle = Battles_.Find(TFields(Fields(request)).Text("Battle"));
    // An unknown battle and one that cannot be joined get the same answer. Nothing here counts the
    // guest in; the number of players arrives through TakeReport.
    if (!battle || !battle->Joinable()) {
        throw ERefused(TStatus::Gone, "That battle is full, or has begun without you.");
    }
    return HandOut(GuestSessionFile(*battle, request.LocalAddress));
}

// The game writes "SessionID" and the reporter library "SessionId". Neither is a browser, so
// neither sends an origin: what a report needs is the battle's secret id. A page that does send
// one must be the site's own.
TAnswer TLobbySite::TakeReport(const TRequest& request) {
    if (TFields(request.Headers).Has("Origin")) {
        CheckOrigin(request);
    }
    const TFields query(request.Query);
    const std::string action = query.Text("Action");
    // Closing counts as zero joined, whatever "Joined" says. An update with "Joined=3" gives 3;
    // one without the number, or any other action, gives nothing and is refused.
    const std::optional<int> joined = action == "CloseSession"    ? 0
                                      : action == "UpdateSession" ? query.Number("Joined")
                                                                  : std::nullopt;
    if (!joined) {
        throw ERefused(TStatus::BadRequest, "That is not a report.");
    }
    // Keys match in any letter case, so one lookup serves both spellings of the id. The skill
    // level may be absent and is passed on that way.
    if (!Battles_.Report(query.Text("SessionId"), *joined, query.Number("SkillLevel"))) {
        throw ERefused(TStatus::NotFound, "There is no such battle.");
    }
    return {.ContentType = "text/plain", .Body = "OK"};
}

}  // namespace lobbysite
