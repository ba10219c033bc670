#pragma once
// Korvath_Map: the two puzzle overlays the puzzle rooms open over their room view. Each call
// builds a fresh overlay around pictures the room owns; the overlay checks nothing and
// reports nothing, the room's code pad alone opens the door.
#include <array>

#include "engine/display.h"

namespace game::Korvath_Map {

// What Left, Right or a notch of the wheel turns a focused ring by (degrees, clockwise), on a
// grid of notches through the angle at which the ring reads in line: a ring off the grid
// first turns onto it, so every ring can be brought exactly into line by keys.
constexpr float kNotchDegrees = 15;
// What Up, Down or a notch of the wheel slides a focused strip by: the strips line up at whole
// steps from where they rest.
constexpr float kStepUnits = 20;

// The dial overlay (korvath_map_dial.cpp). `rings` are the four ring pictures, outermost
// first, square and centred on one point; the caller makes them visible first. The overlay
// takes them into its group (keeping their angles) between four black touch circles of
// radius R, 0.7 R, 0.485 R and 0.25 R (R = half the width of ring 1), over a 60 % black
// backdrop, with an OK button that closes it at the first touch it receives. A drag that
// starts on circle k turns ring k about the centre when `movable[k]` is true; a fixed ring
// is highlighted while touched instead. The overlay is put on top of the scene that holds
// the rings (the scene on screen if they are in none) and goes with it. Returns the
// overlay's group. `inLine` are the angles at which the rings read in line, the grid their
// keys turn them on.
qm::GroupPtr roundPuzzle(const std::array<qm::PicturePtr, 4>& rings,
                         const std::array<bool, 4>& movable,
                         const std::array<float, 4>& inLine = {});

// The turn a key gives a ring at `rotation` (clockwise or not) on the grid through `inLine`.
float notchTurn(float rotation, float inLine, bool clockwise);

// The slider overlay (korvath_map_slider.cpp). `strips` are strips 1 to 4, left to right
// (a strip's number is its place here), already placed, sized and shown or hidden by the
// caller; the overlay changes only their y. A touch that starts on strip k holds it until
// lifted: a movable strip follows the finger's vertical distance from the touch's start,
// clamped to strip 1's y ± its height as it is at this call; a fixed strip stays and is
// highlighted while touched. Returns one group holding strips 1 to 4 in that order.
qm::GroupPtr puzzleRect(const std::array<qm::PicturePtr, 4>& strips,
                        const std::array<bool, 4>& movable);

}  // namespace game::Korvath_Map
