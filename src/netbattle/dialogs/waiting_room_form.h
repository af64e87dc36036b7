/*
 * Declares a waiting room that is driven from outside: its owner adds and removes players, passes
 * on their chat, and asks for the choice, the chat text and the last button pressed.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "netbattle/battle_dialogs.h"
#include "netbattle/dialogs/network_battle_wizard.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace netbattle {

// The wizard's last page. Its buttons only leave word; the window stays until it is destroyed.
class TWaitingRoomForm final : public TNetworkBattleWizard, public DWaitingRoom {
public:
    TWaitingRoomForm(const TBattleDialogContext& context, const TWaitingRoomSetup& setup);

    void AddPlayerBox(transport::TPlayerId key, const std::string& name) override;
    void RemovePlayerBox(transport::TPlayerId key) override;
    void ShowChat(transport::TPlayerId key, const std::string& text) override;
    std::optional<transport::TPlayerId> SelectedKey() const override;
    std::string ChatText() const override;
    TResult TakeResult() override;

    void accept() override { Result_ = TResult::Start; }
    // QDialog also calls reject for Escape and for closing the window, so both count as Cancel. A
    // press replaces one that has not been taken yet.
    void reject() override { Result_ = TResult::Cancel; }

private:
    // Key identifies the player; Chat is the latest line from that player, empty until ShowChat
    // brings one.
    struct TListedPlayer {
        transport::TPlayerId Key;
        std::string Name;
        std::string Chat;
    };

    QWidget* MakePage(const std::string& sessionName);
    QLayout* MakeBoxes();
    void UncheckAllBut(const QCheckBox& chosen);
    void UpdateBoxes();

    std::vector<TListedPlayer> Players_;  // one for each box in use, from the top
    TResult Result_ = TResult::None;
    // Filled by MakeBoxes and null before that, so UpdateBoxes must not run earlier.
    std::array<QCheckBox*, kMaxRemotePlayers> Boxes_{};
    QLabel* SayThis_;
    QLineEdit* ChatEdit_;
};

}  // namespace netbattle
