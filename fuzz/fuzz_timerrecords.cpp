#include "clock/core/timers/alarmactions.h"
#include "clock/core/timers/queueentry.h"
#include "clock/core/timers/timerengine.h"
#include "clock/core/timers/timerlists.h"
#include "common/linefile.h"

#include <cstdint>

namespace {

// A record that writes reads back as itself, and so does its queue entry.
template <class Record>
void checkRecord(const Record &record)
{
    const hv::RecordLine line = record.toLine();
    if (const QString *written = std::get_if<QString>(&line)) {
        if (!(Record::fromLine(*written) == record))
            __builtin_trap();
    }
}

template <class Record>
void checkEntry(const Record &record, int line)
{
    const QString entry = hv::QueueEntry::of(record, line).toString();
    if (hv::QueueEntry::fromString(entry).toString() != entry)
        __builtin_trap();
}

} // namespace

// Any line, of any of the four kinds, parses; what parsed writes back the same or is refused;
// and the engine runs over lists of such lines at moments taken from the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = hv::parseLines(bytes);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const hv::StandardRecord standard = hv::StandardRecord::fromLine(lines[i]);
        const hv::PeriodicalRecord periodical = hv::PeriodicalRecord::fromLine(lines[i]);
        const hv::ScheduleRecord schedule = hv::ScheduleRecord::fromLine(lines[i]);
        checkRecord(standard);
        checkRecord(periodical);
        checkRecord(schedule);
        checkRecord(hv::CountdownRecord::fromLine(lines[i]));
        checkEntry(standard, int(i));
        checkEntry(periodical, int(i));
        checkEntry(schedule, int(i));
    }

    hv::TimerLists lists;
    lists.setStandard(lines);
    lists.setPeriodical(lines);
    lists.setSchedule(lines);
    lists.setCountdown(lines);
    hv::NullAlarmActions actions;
    hv::TimerEngine engine(actions);
    engine.countdown().startCountdown(lists.firstCountdownRecord());
    // Two seconds at the moment the first record names, read as a schedule record.
    const hv::ScheduleRecord first = hv::ScheduleRecord::fromLine(lines.value(0));
    hv::TimerInput input;
    input.reading = {first.year, first.year % 100, 0, first.month, 2, first.day, first.hour, first.hour % 12,
                     first.minute, first.second, 0};
    input.runTime = hv::ElapsedTime::fromSeconds(qint64(first.hour) * 3600 + first.minute * 60 + first.second);
    input.uptime = input.runTime;
    for (int tick = 0; tick < 8; ++tick) {
        engine.timer2_Timer(input, lists);
        input.reading.clockSecond = (input.reading.clockSecond + tick % 2) % 60;
        input.reading.clockMinute = (input.reading.clockMinute + tick % 2) % 60;
    }
    return 0;
}
