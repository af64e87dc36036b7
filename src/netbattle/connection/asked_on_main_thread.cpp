/*
 * Each override wraps its question in a lambda and passes it to Ask with the answer that means
 * refusal: a default TBool, Cancel or zero. Ask runs the lambda on the main thread through the
 * mailbox and returns the result to the asking thread.
 */
#include "netbattle/connection/asked_on_main_thread.h"

namespace netbattle {

using transport::TBool;
using transport::TChoiceEntry;
using transport::TSessionChoice;

template <typename TAnswer>
TAnswer TAskedOnMainThread::Ask(TAnswer refused, const auto& question) {
    TAnswer answer = refused;
    // Capturing locals by reference works because Synchronize returns only after the question has
    // run. The same holds for the index and buffer that the user interface fills in.
    Mailbox_.Synchronize([&] {
        try {
            answer = question();
        } catch (...) {
            answer = refused;
        }
    });
    return answer;
}

TBool TAskedOnMainThread::ChooseProvider(int32_t count, const TChoiceEntry* providers,
                                         int32_t& index) {
    return Ask(TBool{}, [&] { return Asked_.ChooseProvider(count, providers, index); });
}

TSessionChoice TAskedOnMainThread::ChooseSession(int32_t count, const TChoiceEntry* sessions,
                                                 int32_t& index) {
    return Ask(TSessionChoice::Cancel,
               [&] { return Asked_.ChooseSession(count, sessions, index); });
}

TBool TAskedOnMainThread::ChooseSessionName(char* buffer) {
    return Ask(TBool{}, [&] { return Asked_.ChooseSessionName(buffer); });
}

TBool TAskedOnMainThread::AskPassword(char* buffer) {
    return Ask(TBool{}, [&] { return Asked_.AskPassword(buffer); });
}

int32_t TAskedOnMainThread::ChooseMaxPlayers() {
    return Ask(int32_t{}, [&] { return Asked_.ChooseMaxPlayers(); });
}

TBool TAskedOnMainThread::AcceptLobbySettings(const transport::TLobbySettings* settings) {
    return Ask(TBool{}, [&] { return Asked_.AcceptLobbySettings(settings); });
}

}  // namespace netbattle
