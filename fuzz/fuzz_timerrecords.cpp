#include "clock/core/language/languagetable.h"
#include "clock/core/options/timerpages/timerpage.h"
#include "clock/core/timers/alarmactions.h"
#include "clock/core/timers/queueentry.h"
#include "clock/core/timers/timerengine.h"
#include "clock/core/timers/timerlists.h"
#include "common/inidocument.h"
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

// Names that begin as a language file must have them begin, so that no code is lost on the way
// through the rows.
const hv::LanguageTable &pageLanguage()
{
    static const hv::LanguageTable language = hv::LanguageTable::read(hv::IniDocument::parse(
        "[opt]\nlangOptStandardTimerSort0=24\nlangOptStandardTimerSort1=12\nlangOptStandardTimerSort2=Hv\n"
        "langOptStandardTimerSort3=Win\nlangOptAllTimerFormat00=00-\nlangOptAllTimerFormat01=01-\n"
        "langOptAllTimerFormat02=02-\nlangOptAllTimerFormat03=03-\nlangOptAllTimerFormat04=04-\n"
        "langOptAllTimerFormat11=11-\nlangOptAllTimerFormat12=12-\nlangOptAllTimerFormat13=13-\n"
        "langOptAllTimerFormat14=14-\nlangOptAllTimerFormat21=21-\nlangOptAllTimerFormat22=22-\n"
        "langOptAllTimerFormat31=31-\nlangOptAllTimerFormat32=32-\nlangOptAllTimerFormat41=41-\n"
        "langOptAllTimerFormat42=42-\n"));
    return language;
}

// A line shown as an options page's row and written back is either refused or in the form the
// rows keep: written again through a row, it comes out the same.
void checkRow(hv::TimerPageKind kind, const QString &line)
{
    const hv::RecordLine first = hv::lineFromRow(kind, hv::rowFromLine(kind, line, pageLanguage()));
    if (const QString *written = std::get_if<QString>(&first)) {
        const hv::RecordLine second = hv::lineFromRow(kind, hv::rowFromLine(kind, *written, pageLanguage()));
        if (!std::holds_alternative<QString>(second) || std::get<QString>(second) != *written)
            __builtin_trap();
    }
}

} // namespace

// Any line, of any of the four kinds, parses; what parsed writes back the same or is refused; the
// options pages' rows show it and write it back; and the engine runs over lists of such lines at
// moments taken from the input.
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
        for (const hv::TimerPageKind kind : hv::timerPageKinds)
            checkRow(kind, lines[i]);
    }

    // The options pages load, sort and write back any list.
    for (const hv::TimerPageKind kind : hv::timerPageKinds) {
        hv::TimerRows rows(kind);
        rows.load(lines, pageLanguage());
        rows.sort(int(size % hv::timerPageSpec(kind).columns.size()));
        const hv::TimerRows::Lines written = rows.lines();
        if (written.lines.size() + qsizetype(written.refused.size()) != lines.size())
            __builtin_trap();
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
