/*
 * Exports one function with C linkage, so that a program can look it up by its plain name.
 */
#include "transport/api/transport_api.h"
#include "transport/net_manager.h"

extern "C" transport::TGetNetManager GetNetManager;

void GetNetManager(transport::DUserInterface* userInterface, transport::DEventAdvise* eventAdvise,
                   transport::DNetManager** manager) {
    *manager = transport::TNetManager::Create(userInterface, eventAdvise);
}
