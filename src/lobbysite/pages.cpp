/*
 * Builds the site's pages by filling templates from the inside out: small pieces such as rows,
 * buttons and links first, then the page's content, then the frame around it. Plain strings are
 * escaped as they turn into THtml, while pieces that are THtml already go in as they are. So a
 * battle's name may hold any character, and a filled piece must stay THtml on its way up, or its
 * tags would show as text.
 */
#include "lobbysite/pages.h"

#include <algorithm>

#include <fmt/format.h>

#include "launcher/api/session_file_type.h"
#include "lobbysite/fields.h"

namespace lobbysite {
namespace {

using std::to_string;

// The result is plain text, escaped when BattleRow hands it to the template. A battle without a
// skill name loses the separator too, so the line does not end in a dot.
std::string Terms(const TBattle& battle) {
    const int rounds = battle.Plan.Rounds;
    const std::string skill = battle.SkillName();
    return fmt::format("{} · {} round{}{}{}", battle.Plan.HostName, rounds, rounds == 1 ? "" : "s",
                       skill.empty() ? "" : " · ", skill);
}

}  // namespace

THtml TPages::NewBattle() const {
    return Framed("new_battle", "New Battle",
                  {{"nameLength", to_string(kMaxBattleNameLength)},
                   {"hostLength", to_string(kMaxHostNameLength)},
                   {"passwordLength", to_string(kMaxPasswordLength)},
                   {"minPlayers", to_string(launcher::kMinPlayers)},
                   {"maxPlayers", to_string(launcher::kMaxPlayers)},
                   {"minRounds", to_string(launcher::kMinRounds)},
                   {"maxRounds", to_string(launcher::kMaxRounds)}});
}

THtml TPages::Refusal(const std::string& message) const {
    return Framed("refusal", "Sorry", {{"message", message}});
}

THtml TPages::Lobby(std::span<const TBattle> battles, int page) const {
    const int count = static_cast<int>(battles.size());
    // Rounds up: 21 battles give (21 + 9) / 10 = 3 pages, and page 3 starts at index 20 with one
    // battle. No battles still make one page, as clamp needs an upper bound that is not below 1.
    const int pageCount = std::max((count + kBattlesPerPage - 1) / kBattlesPerPage, 1);
    page = std::clamp(page, 1, pageCount);
    const int first = (page - 1) * kBattlesPerPage;

    THtml rows = battles.empty() ? Templates_.Fill("no_battles") : THtml();
    for (const TBattle& battle : battles.subspan(first, std::min(count - first, kBattlesPerPage))) {
        rows += BattleRow(battle);
    }
    return Framed("lobby", "Gravok Lobby",
                  {{"battles", rows}, {"pages", PageLinks(page, pageCount)}});
}

// One name serves twice: it picks the content's template and is handed to the frame as a value.
// The content is filled first and enters the frame as markup.
THtml TPages::Framed(const std::string& name, const std::string& title,
                     const TTemplates::TValues& values) const {
    return Templates_.Fill(
        "frame", {{"name", name}, {"title", title}, {"content", Templates_.Fill(name, values)}});
}

THtml TPages::BattleRow(const TBattle& battle) const {
    const bool locked = !battle.Plan.Password.empty();
    return Templates_.Fill("battle", {{"name", battle.Plan.Name},
                                      {"lock", locked ? Templates_.Fill("lock") : THtml()},
                                      {"terms", Terms(battle)},
                                      {"joined", to_string(battle.Joined)},
                                      {"seats", to_string(battle.Plan.MaxPlayers)},
                                      {"button", JoinButton(battle)}});
}

THtml TPages::JoinButton(const TBattle& battle) const {
    if (battle.Joinable()) {
        return Templates_.Fill("join", {{"id", battle.PublicId}});
    }
    // A battle that cannot be joined counts as full once anyone has joined, and as still opening
    // while Joined is 0.
    return Templates_.Fill("cannot_join",
                           {{"reason", std::string(battle.Joined > 0 ? "Full" : "Opening…")}});
}

THtml TPages::PageLinks(int page, int pageCount) const {
    THtml links;
    // A single page gets no links at all. The current page is marked with the word "true" or
    // "false", which fmt::to_string writes for a bool where std::to_string would give 1 or 0.
    for (int number = 1; pageCount > 1 && number <= pageCount; ++number) {
        links += Templates_.Fill("page_link", {{"number", to_string(number)},
                                               {"current", fmt::to_string(number == page)}});
    }
    return links;
}

}  // namespace lobbysite
