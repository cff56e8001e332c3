#pragma once

namespace hv {

// Where the countdown stands; the numbers are those the clock's files and `hvskin render
// --countdown` use.
enum class CountdownState { Stopped = 0, Started = 1, Running = 2, Finished = 3, Paused = 4 };

// Started, running or paused: the countdown display shows, displays and clocks in modes 3 and 4
// hide, and the Stop button is lit.
constexpr bool countdownUnderWay(CountdownState state)
{
    return state == CountdownState::Started || state == CountdownState::Running || state == CountdownState::Paused;
}

} // namespace hv
