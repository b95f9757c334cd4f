#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "solid/Solid.h"
#include "task/GivenPoint.h"

namespace plandor::task {

// Where the point is, as a textbook states it in Slovak: "K = E", "K je stred hrany AE",
// "L leží na hrane BF, |BL| : |LF| = 1 : 2", "M leží na predĺžení hrany AE za vrcholom E,
// |AM| = 3/2 · |AE|", "S je stred steny ABCD", "N leží v stene ABFE, N = A + 1/4 · (B − A) +
// 1/2 · (E − A)", "K leží na uhlopriečke AC steny ABCD, |AK| : |KC| = 1 : 3", "K je stred
// telesovej uhlopriečky AG", "K je stred kocky", "K[1; −2; 1/2]". The letters stay in the
// order the task writes them. Coordinates are multiples of `unit` when the cube's edge has a
// letter: "K[a; −2a; a/2]".
std::string PlaceSentence(const GivenPoint& point, std::string_view unit = {});

// The three, one after another: "K je stred hrany AE; L leží …; M = G".
std::string PlaceSentences(const std::array<GivenPoint, 3>& points, std::string_view unit = {});

// The whole task: "Zostrojte rez kocky ABCDEFGH rovinou KLM, kde K je stred hrany AE; …."; on
// a cuboid "Zostrojte rez kvádra ABCDEFGH …".
std::string TaskSentence(const std::array<GivenPoint, 3>& points, std::string_view unit = {},
                         solid::SolidKind solid = solid::SolidKind::Cube);

// A count with its noun as Slovak needs it: "1 úloha", "3 úlohy", "5 úloh" (and "0 úloh").
std::string CountedNoun(std::size_t count, std::string_view one, std::string_view twoToFour,
                        std::string_view many);

} // namespace plandor::task
