/*
 * Replays the timer engine over a stretch of simulated local time and reports what it queues and
 * starts. parseTimersArguments builds the request, runTimers loads the folder's settings and lists
 * and lays the request's settings over them, and simulateTimers steps through the span. Time moves
 * only when the loop sets the fake time source, so nothing waits for real time. At each step the
 * clock is ticked before the engine runs, because the engine is fed the clock's reading, run time
 * and uptime.
 */
#include "tools/hvskin/timerscommand.h"

#include "clock/core/face/clocktick.h"
#include "clock/core/settings/settingsstore.h"
#include "clock/core/timers/alarmactions.h"
#include "clock/core/timers/timerengine.h"
#include "clock/core/timers/timerlists.h"
#include "clock/platform/fake/fakescreeninfo.h"
#include "clock/platform/fake/faketimesource.h"
#include "tools/hvskin/commandline.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

constexpr qint64 clockTickMs = 100;
// Not a multiple of the clock tick, so the engine can run between two clock ticks: at 250 ms it
// sees the clock's reading from 200 ms.
constexpr qint64 engineTickMs = 250;

// Ties an option's name to the request's member it fills, so the four times share one piece of
// parsing code.
struct TimeOption
{
    QStringView name;
    QDateTime TimersRequest::*field;
};
constexpr TimeOption timeOptions[] = {
    {u"from", &TimersRequest::from},
    {u"to", &TimersRequest::to},
    {u"started", &TimersRequest::started},
    {u"boot", &TimersRequest::boot},
};

// The first clock tick after `tick` that falls in a new second.
qint64 nextSecondTick(qint64 tick, int firstMillisecond)
{
    // Offsets count from --from, which may lie inside a second. Starting at .250 with tick 0, the
    // next second begins at 0 + 1000 - 250 = 750. A tick exactly on a second gets the one after
    // it, so the result is always later than the tick.
    const qint64 boundary = tick + 1000 - (firstMillisecond + tick) % 1000;
    // Rounds up to the clock's 100 ms grid: 750 becomes 800, the first tick at which the clock can
    // see the new second.
    return (boundary + clockTickMs - 1) / clockTickMs * clockTickMs;
}

QString jsonString(const QString &text)
{
    // The text is wrapped in an array because a QJsonDocument holds an array or an object, not a
    // bare string. Cutting off the two brackets leaves the quoted and escaped string.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

std::variant<TimersRequest, QString> parseTimersArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(u"data"_s, QString(), u"DIR"_s));
    parser.addOption(QCommandLineOption(u"set"_s, QString(), u"KEY=VALUE"_s));
    for (const TimeOption &option : timeOptions)
        parser.addOption(QCommandLineOption(option.name.toString(), QString(), u"TIME"_s));
    if (const std::optional<QString> problem = parseCommandArguments(parser, arguments))
        return *problem;
    if (!parser.positionalArguments().isEmpty())
        return u"timers takes no file, only options: \"%1\""_s.arg(parser.positionalArguments().first());

    TimersRequest request;
    // Serves only to test each --set while parsing. The folder's settings are not loaded yet, so
    // the assignments are kept as text and applied again in runTimers.
    Settings check;
    for (const auto &[name, value] : optionsInOrder(parser)) {
        if (name == u"data"_s) {
            request.dataDir = value;
        } else if (name == u"set"_s) {
            if (const std::optional<QString> problem = applySetting(check, value))
                return *problem;
            request.sets.append(value);
        } else {
            const auto option = std::find_if(std::begin(timeOptions), std::end(timeOptions),
                                             [&name](const TimeOption &o) { return o.name == name; });
            request.*option->field = parseLocalTime(value);
            if (!(request.*option->field).isValid())
                return u"--%1 wants \"YYYY-MM-DD hh:mm:ss\", not \"%2\""_s.arg(name, value);
        }
    }
    if (request.dataDir.isEmpty())
        return u"--data DIR is required"_s;
    if (!request.from.isValid() || !request.to.isValid())
        return u"--from and --to are required"_s;
    // Equal times are accepted; the engine then runs once, at --from.
    if (request.to < request.from)
        return u"--to is before --from"_s;
    if (!request.started.isValid())
        request.started = request.from;
    // Without --boot the system counts as started one hour before --from, so a --started earlier
    // than that needs its own --boot to pass the order check below.
    if (!request.boot.isValid())
        request.boot = request.from.addSecs(-3600);
    if (request.started > request.from)
        return u"--started is after --from: the clock runs from its start"_s;
    if (request.boot > request.started)
        return u"--boot is after --started: the system starts before the clock"_s;
    return request;
}

void simulateTimers(const TimersRequest &request, const Settings &settings, const TimerLists &lists,
                    const TimerEventSink &sink)
{
    NullAlarmActions actions;
    TimerEngine engine(actions);
    // Uptime at --from in milliseconds; adding the offset of a tick gives the uptime at that tick.
    const qint64 bootToFrom = request.boot.msecsTo(request.from);
    // The clock's start is given as milliseconds since boot, the same scale as the uptime handed
    // to the time source.
    ClockTick clock(request.boot.msecsTo(request.started));
    FakeTimeSource time;
    const ActiveWindows windows = ActiveWindows::fromSettings(settings);
    const int firstMillisecond = request.from.time().msec();
    const qint64 span = request.from.msecsTo(request.to);
    // The same local times through Qt's own zone data: the C library's local time looks the zone
    // file up again on every call, which cost most of a simulated day.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // If the system zone cannot be determined, the request's own time is used as it came.
    const QDateTime from = zone.isValid() ? request.from.toTimeZone(zone) : request.from;

    // No real tick is negative, so the first call always sets the time and ticks the clock.
    qint64 clockTick = -1; // the latest clock tick, as an offset from --from
    const auto tickClockTo = [&](qint64 tick) {
        if (tick == clockTick)
            return;
        clockTick = tick;
        // Local time and uptime are moved by the same offset and so cannot drift apart. addMSecs
        // counts elapsed time, so uptime runs on evenly even where a change to or from summer time
        // makes the local time jump.
        time.set(from.addMSecs(tick), bootToFrom + tick);
        clock.tick(time, settings);
    };

    // run is the engine's offset from --from, and --to itself is still included. The loop always
    // ends, since the next second's tick lies on the 100 ms grid after the current clock tick and
    // so is later than run.
    for (qint64 run = 0; run <= span;) {
        // Rounds down to the latest clock tick: an engine run at 250 reads the clock as of 200.
        tickClockTo(run / clockTickMs * clockTickMs);
        const TimerTickOutcome outcome =
            engine.timer2_Timer({clock.reading(), clock.runTime(), clock.uptime(), windows}, lists);
        if (!outcome.queued.isEmpty() || !outcome.started.isEmpty()) {
            // Events carry the engine's time, not that of the clock tick it read. Entries queued
            // in a run are reported before the one started in it.
            const QDateTime at = from.addMSecs(run);
            for (const QString &entry : outcome.queued)
                sink(at, u"queued", entry);
            if (!outcome.started.isEmpty())
                sink(at, u"started", outcome.started);
        }
        // A quarter chain starts on a new-second tick, so it meets the next one on its fourth step.
        const qint64 nextSecond = nextSecondTick(clockTick, firstMillisecond);
        // From a whole second, quarter ticks run at 0, 250, 500, 750 and 1000, and without them
        // the run goes from 0 straight to 1000. The minimum cuts the first chain short when --from
        // lies inside a second: from .600 the runs are at 0, 250 and 400.
        run = engine.needsQuarterTicks() ? std::min(run + engineTickMs, nextSecond) : nextSecond;
    }
}

int runTimers(const TimersRequest &request, QString *error)
{
    if (!QDir(request.dataDir).exists()) {
        *error = u"no folder \"%1\""_s.arg(request.dataDir);
        return 2;
    }
    // Placement plays no part here: any screen will do.
    const FakeScreenInfo screens;
    LoadedSettings loaded = SettingsStore(request.dataDir, screens).loadSettings();
    // Applied over the loaded settings in the order given, so a later assignment to the same key
    // wins. The result is not looked at, because parsing has already accepted each assignment.
    for (const QString &assignment : request.sets)
        applySetting(loaded.settings, assignment);
    const TimerLists lists(loaded.lists);

    QTextStream out(stdout);
    simulateTimers(request, loaded.settings, lists, [&out](const QDateTime &at, QStringView event, const QString &entry) {
        // The time and the event word hold no characters that JSON must escape, so they are
        // written directly. The entry is free text and goes through jsonString, which also adds
        // its quotes.
        out << "{\"time\": \"" << at.toString(u"yyyy-MM-dd HH:mm:ss.zzz"_s) << "\", \"event\": \"" << event
            << "\", \"entry\": " << jsonString(entry) << "}\n";
    });
    return 0;
}

} // namespace hv
