#include "assets/main/string_table.h"

#include <array>
#include <utility>

namespace assets {
namespace {

// A ticker shows a text for a time that grows with its length, but only up to 30 characters.
constexpr auto kStrings = std::to_array<std::pair<int, std::string_view>>({
    {7, "Ouch! Lives left: %d"},

    // The picnic's own ticker: a game starts, pauses, resumes, is aborted. Its slate holds
    // two lines of about 14 letters.
    {17, "Lunch time.\nDig in!"},
    {18, "Time out\nto digest..."},
    {19, "Back for\nseconds!"},
    {20, "Leaving the\ntable so soon?"},

    {50, kMissingStyleFormat},

    // A new winner: the side, the place, string 82.
    {81, "%s, you have won place %d in the %s!"},
    {82, "Hall of Fame"},

    // Each weapon as its sender and as its victim read of it.
    {160, "You uncork the acid!"},
    {161, "Your acid drop is sizzling!"},
    {162, "You unleash a Mutant!"},
    {163, "Eek! Your piece is mutating!"},
    {164, "You bowl them a Ball!"},
    {165, "A Ball jams your rows!"},
    {166, "You send a Cross to bear!"},
    {167, "You have a Cross to bear!"},
    {168, "You dump your Garbage!"},
    {169, "Yuck! You get the Garbage!"},
    {170, "You send a Ghost haunting!"},
    {171, "Boo! Your piece is a Ghost!"},
    {172, "You slip them a Mine!"},
    {173, "A Mine! Watch your step!"},
    {174, "You mail them a Time Bomb!"},
    {175, "Tick, tock... a Bomb for you!"},
    {176, "You whip up a gale!"},
    {177, "Wind! Hold on to your piece!"},
    {178, "You put them in a spin!"},
    {179, "Your piece is getting dizzy!"},
    {180, "You cut their brakes!"},
    {181, "Your brakes are gone!"},
    {182, "You flip their world!"},
    {183, "Your world is upside down!"},

    // The level dialogs of Mutant, Wind, Garbage, Ghost, Speed and Invert.
    {192,
     "Choose how quickly the piece changes shape. The faster it mutates, the less time your "
     "opponent has to find it a place."},
    {193,
     "Choose how hard the wind blows. The stronger it is, the further it drives your "
     "opponent's piece off course."},
    {194,
     "Choose how many rows of garbage each attack pushes into the bottom of your opponent's "
     "frame."},
    {195,
     "Choose how soon the piece fades away. The sooner it goes, the more your opponent has "
     "to play from memory."},
    {196,
     "Choose how quickly the piece gathers speed. The faster it falls, the less time your "
     "opponent has to steer it."},
    {197, "Choose how many pieces your opponent has to play with the frame turned upside down."},
});

}  // namespace

void AddMainStrings(TLibraryWriter& library) {
    for (const auto& [id, text] : kStrings) {
        library.AddString(id, text);
    }
}

}  // namespace assets
