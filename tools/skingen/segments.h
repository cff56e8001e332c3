#pragma once

namespace hv::skingen {

// Seven-segment digits. Segment bits: a top, b top right, c bottom right, d bottom, e bottom left,
// f top left, g middle.
inline constexpr unsigned segA = 1, segB = 2, segC = 4, segD = 8, segE = 16, segF = 32, segG = 64;
inline constexpr unsigned digitSegments[10] = {
    segA | segB | segC | segD | segE | segF,
    segB | segC,
    segA | segB | segG | segE | segD,
    segA | segB | segG | segC | segD,
    segF | segG | segB | segC,
    segA | segF | segG | segC | segD,
    segA | segF | segG | segE | segD | segC,
    segA | segB | segC,
    segA | segB | segC | segD | segE | segF | segG,
    segA | segB | segC | segD | segF | segG,
};

} // namespace hv::skingen
