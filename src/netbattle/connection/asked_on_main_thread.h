#pragma once

#include "platform/mailbox.h"
#include "transport/api/transport_api.h"

namespace netbattle {

// Puts the transport's questions, asked on another thread, to a user interface on the main thread,
// and waits for the answers. A question that fails there is answered as refused.
class TAskedOnMainThread final : public transport::DUserInterface {
public:
    TAskedOnMainThread(transport::DUserInterface& asked, platform::TMainThread& mainThread)
        : Asked_(asked), Mailbox_(mainThread) {}

    transport::TBool ChooseProvider(int32_t count, const transport::TChoiceEntry* providers,
                                    int32_t& index) override;
    transport::TSessionChoice ChooseSession(int32_t count, const transport::TChoiceEntry* sessions,
                                            int32_t& index) override;
    transport::TBool ChooseSessionName(char* buffer) override;
    transport::TBool AskPassword(char* buffer) override;
    int32_t ChooseMaxPlayers() override;
    transport::TBool AcceptLobbySettings(const transport::TLobbySettings* settings) override;

private:
    template <typename TAnswer>
    TAnswer Ask(TAnswer refused, const auto& question);

    transport::DUserInterface& Asked_;
    platform::TMailbox Mailbox_;
};

}  // namespace netbattle
