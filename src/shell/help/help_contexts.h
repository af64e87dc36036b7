#pragma once

// The numbers by which the program asks for the help's topics.
namespace shell {

constexpr int kHelpContents = 1;
constexpr int kHelpPlaying = 3;
constexpr int kHelpStyles = 38;
constexpr int kHelpShop = 44;
constexpr int kHelpSkill = 45;
constexpr int kHelpConfiguring = 46;
constexpr int kHelpHighScores = 47;
constexpr int kHelpOptions = 84;
constexpr int kHelpConfiguringWeapons = 115;
constexpr int kHelpSettingsNotSaved = 119;
constexpr int kHelpChangingFolder = 122;
constexpr int kHelpForgottenPassword = 123;

}  // namespace shell
