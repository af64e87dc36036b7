/*
 * Decides whether a joiner may enter a host's session: it throws EGravokNetworkError to refuse and
 * returns when the game can join. Joinable, version and skill are tested in that order, so the
 * user is asked about the skill only when nothing else stands in the way.
 */
#include "netbattle/organizer/host_check.h"

namespace netbattle {
namespace {

using core::EGravokNetworkError;
using enum core::TNetworkErrorCode;

// Versions that differ in their last digit only can play together.
constexpr int32_t kMinorVersions = 10;

void CheckVersion(int32_t version, platform::TMessageBoxes& boxes) {
    // Integer division drops the last digit: 127 and 124 both give 12 and match, while 127 and 130
    // do not.
    if (version / kMinorVersions != core::kPublishedVersion / kMinorVersions) {
        boxes.Show(platform::TMessageKind::Information,
                   version > core::kPublishedVersion
                       ? "The Gravok Fracas versions do not match, yours is older."
                       : "The Gravok Fracas versions do not match, yours is newer.");
        throw EGravokNetworkError(Cancelled, "Version missmatch");
    }
}

}  // namespace

void CheckHost(const core::TPublishedPlayerData& host, core::TGame& game,
               platform::TMessageBoxes& boxes) {
    if (!host.Joinable) {
        throw EGravokNetworkError(NotJoinable, "Union not allowed");
    }
    CheckVersion(host.Version, boxes);
    if (host.Skill == game.Skill()) {
        return;
    }
    if (!boxes.Confirm("Your skill level is different from that of the session you are trying to "
                       "join. Would you like to adjust your skill level so you can join in?")) {
        throw EGravokNetworkError(Failed, "Invalid Skill");
    }
    game.SetSkill(host.Skill);
}

}  // namespace netbattle
