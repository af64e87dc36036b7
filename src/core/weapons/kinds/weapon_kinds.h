/*
 * Declares the weapon classes for the table of ids and for kinds that name another as Parent. The
 * extern matters: without it, a const at namespace scope would be private to its own source file.
 */
#pragma once

#include "core/weapons/weapon_class.h"

// Each class is defined beside the weapon that it makes.
namespace core {

extern const TWeaponClass kDefaultClass;
extern const TWeaponClass kMutantClass;
extern const TWeaponClass kGarbageClass;
extern const TWeaponClass kWindClass;
extern const TWeaponClass kGhostClass;
extern const TWeaponClass kTimeBombClass;
extern const TWeaponClass kMineClass;
extern const TWeaponClass kBallClass;
extern const TWeaponClass kCrossClass;
extern const TWeaponClass kAcidClass;
extern const TWeaponClass kRotateClass;
extern const TWeaponClass kSpeedClass;
extern const TWeaponClass kExplodeClass;
extern const TWeaponClass kInvertClass;

}  // namespace core
