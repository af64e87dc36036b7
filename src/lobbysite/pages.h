#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "lobbysite/battle.h"
#include "lobbysite/templates.h"

namespace lobbysite {

// The site's pages, each a whole document.
class TPages {
public:
    static constexpr int kBattlesPerPage = 10;

    explicit TPages(const std::filesystem::path& templateFolder) : Templates_(templateFolder) {}

    THtml Home() const { return Framed("home", "Welcome"); }
    THtml Upgrade() const { return Framed("upgrade", "Upgrade"); }
    THtml Ashmoor() const { return Framed("ashmoor", "Ashmoor"); }
    THtml NewBattle() const;
    THtml Refusal(const std::string& message) const;

    // Pages count from 1. A number beyond either end gives that end.
    THtml Lobby(std::span<const TBattle> battles, int page) const;

private:
    THtml Framed(const std::string& name, const std::string& title,
                 const TTemplates::TValues& values = {}) const;
    THtml BattleRow(const TBattle& battle) const;
    THtml JoinButton(const TBattle& battle) const;
    THtml PageLinks(int page, int pageCount) const;

    TTemplates Templates_;
};

}  // namespace lobbysite
