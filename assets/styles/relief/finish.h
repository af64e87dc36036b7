#pragma once

#include <string_view>

#include "assets/styles/relief/material.h"

namespace assets {

// How a shape meets what is already there.
enum class TLaying {
    Add,     // follows the surface beneath, raised or sunk by its own height
    Rest,    // a rigid thing that lies on the highest point beneath it
    Level,   // replaces the surface; its edge lies at TFinish::Base
    Sculpt,  // changes the height only
    Paint,   // changes the colour only
    Shine,   // gives off light and changes nothing else
};

// The cross section of a shape's edge.
enum class TEdge { Round, Flat, Soft };

// What turns a flat, coloured shape into a piece of a relief. Lengths are in drawing units.
struct TFinish {
    TMaterial Material = kMatte;
    TLaying Laying = TLaying::Add;
    float Base = 0;
    float Rise = 0;   // Negative carves.
    float Bevel = 0;  // How far in from the outline the full rise is reached.
    TEdge Edge = TEdge::Round;
    float Blur = 0;
    float Glow = 0;  // How much of its own colour it gives off.
};

// Reads words in any order, as in "bronze rest flat rise=4 bevel=2.5": the names of a material, a
// laying and an edge in lower case, and numbers for the other fields. Raises on any other word.
TFinish ParseFinish(std::string_view text);

}  // namespace assets
