/*
 * Declares the object that the transport calls while it connects. It owns its wizard from
 * construction to destruction, while the results go to a tracker owned by the caller.
 */
#pragma once

#include <memory>
#include <string>

#include "netbattle/battle_dialogs.h"
#include "netbattle/connection/connection_tracker.h"
#include "transport/api/transport_api.h"

namespace netbattle {

// Answers the transport's questions during one attempt to connect.
class TUserInterface final : public transport::DUserInterface {
public:
    // Starts the tracker afresh and fills it in.
    TUserInterface(DBattleDialogs& dialogs, TConnectionTracker& tracker, std::string userName,
                   std::string sessionPassword);

    transport::TBool ChooseProvider(int32_t count, const transport::TChoiceEntry* providers,
                                    int32_t& index) override;
    transport::TSessionChoice ChooseSession(int32_t count, const transport::TChoiceEntry* sessions,
                                            int32_t& index) override;
    transport::TBool ChooseSessionName(char* buffer) override;
    transport::TBool AskPassword(char* buffer) override;
    // Comes from the answer that ChooseSession stored; before that call it is the default of
    // TSessionAnswer.
    int32_t ChooseMaxPlayers() override { return Answer_.MaxPlayers; }
    transport::TBool AcceptLobbySettings(const transport::TLobbySettings* settings) override;

private:
    std::unique_ptr<DConnectionWizard> Wizard_;
    // Must outlive this object. What was written to it can still be read after this object is
    // gone.
    TConnectionTracker& Tracker_;
    std::string UserName_;
    std::string SessionPassword_;
    // Links ChooseSession to the questions that follow it.
    TSessionAnswer Answer_;
};

}  // namespace netbattle
