/*
 * Advances a held alarm by one tick, counting before it compares, so the tick that reaches the
 * limit also releases the alarm.
 */
#include "clock/core/timers/heldalarm.h"

#include "clock/core/timers/alarmactions.h"

namespace hv {

void stepHeldAlarm(AlarmActions &actions, AlarmState &alarm, bool alarmsQueued)
{
    if (isMediaKind(alarm.alarmKind)) {
        actions.checkMedia(alarm);
        return;
    }
    if (alarm.alarmTicks < alarm.alarmLimit && alarmsQueued)
        ++alarm.alarmTicks;
    if (!alarmsQueued || alarm.alarmTicks >= alarm.alarmLimit)
        alarm.release();
}

} // namespace hv
