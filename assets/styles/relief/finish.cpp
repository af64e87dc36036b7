/*
 * Reads the short text that describes a finish. ParseFinish starts from the defaults and hands
 * over one word at a time; ApplyWord looks it up in the tables of materials, layings, edges and
 * numbers, in that order, and sets one field. A later word replaces an earlier one of the same
 * kind, and empty text leaves the defaults.
 */
#include "assets/styles/relief/finish.h"

#include <sstream>
#include <string>
#include <utility>

#include "platform/errors.h"

namespace assets {
namespace {

template <typename T>
using TWord = std::pair<std::string_view, T>;

// TLaying::Add has no word here: it is what a finish keeps when no laying is named. The same goes
// for TEdge::Round below.
constexpr std::array<TWord<TLaying>, 5> kLayings{{{"rest", TLaying::Rest},
                                                  {"level", TLaying::Level},
                                                  {"sculpt", TLaying::Sculpt},
                                                  {"paint", TLaying::Paint},
                                                  {"shine", TLaying::Shine}}};

constexpr std::array<TWord<TEdge>, 2> kEdges{{{"flat", TEdge::Flat}, {"soft", TEdge::Soft}}};

// Pointers to members let one branch of ApplyWord set whichever number is named.
constexpr std::array<TWord<float TFinish::*>, 5> kNumbers{{{"base", &TFinish::Base},
                                                           {"rise", &TFinish::Rise},
                                                           {"bevel", &TFinish::Bevel},
                                                           {"blur", &TFinish::Blur},
                                                           {"glow", &TFinish::Glow}}};

template <typename T, size_t Count>
const T* Meaning(const std::array<TWord<T>, Count>& words, std::string_view word) {
    // Compares whole words, and returns a pointer into the table, or null so that ApplyWord can
    // try the next one.
    const auto found = std::ranges::find(words, word, &TWord<T>::first);
    return found == words.end() ? nullptr : &found->second;
}

void ApplyWord(TFinish& finish, const std::string& word) {
    const size_t equals = word.find('=');
    const auto material = std::ranges::find(kMaterials, word, &TMaterial::Name);
    if (material != kMaterials.end()) {
        finish.Material = *material;
    } else if (const TLaying* laying = Meaning(kLayings, word)) {
        finish.Laying = *laying;
    } else if (const TEdge* edge = Meaning(kEdges, word)) {
        finish.Edge = *edge;
    } else if (const auto* field = Meaning(kNumbers, word.substr(0, equals))) {
        // For "rise=4", `equals` is 4, the name is "rise" and "4" is read. `field` points to a
        // table entry, so one star fetches the member pointer and `.*` applies it.
        std::istringstream(word.substr(equals + 1)) >> finish.**field;
    } else {
        throw platform::EError("Unknown word in a finish: " + word);
    }
}

}  // namespace

TFinish ParseFinish(std::string_view text) {
    TFinish finish;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        ApplyWord(finish, word);
    }
    return finish;
}

}  // namespace assets
