#pragma once

#include "clock/core/timers/alarmstate.h"

namespace hv {

class AlarmActions;

// One engine tick of an alarm that holds the engine: a media alarm asks the player whether it
// has played; any other is counted only while something waits, and released when nothing does
// or its limit is reached.
void stepHeldAlarm(AlarmActions &actions, AlarmState &alarm, bool alarmsQueued);

} // namespace hv
