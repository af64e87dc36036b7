/*
 * Keeps one loader for each weapon kind and style, and passes requests to the loader of the style
 * that is current at the time. Sounds are counted by user: Acquire remembers the loader it used,
 * and Release goes back to that one and not to the current style's.
 */
#include "core/board/resource_manager.h"

#include <cstddef>
#include <utility>

namespace core {

void TResourceManager::Register(TWeaponId kind, TStyleId style,
                                std::unique_ptr<TResourceLoader> loader) {
    auto& place = Kinds_.at(kind).Loaders.at(static_cast<size_t>(style));
    if (place) {
        throw EResourceManagerFail("Register fail");
    }
    place = std::move(loader);
}

void TResourceManager::Load(TWeaponId kind) {
    TResourceLoader* loader = CurrentLoader(kind);
    if (loader == nullptr) {
        throw EResourceManagerFail("ResourceLoader not register");
    }
    loader->LoadImages(Units_, Blocks_);
}

// Every user asks for the sounds, since the end of a game unloads them behind the manager's back.
void TResourceManager::Acquire(TWeaponId kind) {
    TKind& entry = Kinds_.at(kind);
    entry.Acquired = CurrentLoader(kind);
    if (entry.Acquired != nullptr) {
        entry.Acquired->LoadSounds();
    }
    // Counted last, so a load that raises leaves the number of users as it was.
    ++entry.Users;
}

void TResourceManager::Release(TWeaponId kind) {
    TKind& entry = Kinds_.at(kind);
    // Each call must pair with an Acquire, which counts a user even when the kind has no loader.
    if (--entry.Users == 0 && entry.Acquired != nullptr) {
        entry.Acquired->UnloadSounds();
    }
}

media::TSoundInfo TResourceManager::GetSoundInfo(int kind, int number) const {
    // The kind arrives as a plain number; unchecked, one out of range would make at() throw.
    const bool isKind = kind >= 0 && kind < kWeaponIdCount;
    const TResourceLoader* loader = isKind ? CurrentLoader(static_cast<TWeaponId>(kind)) : nullptr;
    return loader == nullptr ? media::TSoundInfo{} : loader->GetSoundInfo(number);
}

TResourceLoader* TResourceManager::CurrentLoader(TWeaponId kind) const {
    const auto& loaders = Kinds_.at(kind).Loaders;
    return loaders.at(static_cast<size_t>(Style_.GetStyleIndex())).get();
}

}  // namespace core
