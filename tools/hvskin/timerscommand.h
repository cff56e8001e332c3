#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <variant>

namespace hv {

struct Settings;
class TimerLists;

// `hvskin timers`: the timer engine over a data folder's lists and settings between two local
// times, paced as the clock paces it, every alarm released at once.
struct TimersRequest
{
    QString dataDir;
    QDateTime from;
    QDateTime to;
    QDateTime started; // program start, for run time
    QDateTime boot;    // system start, for uptime
    QStringList sets;  // KEY=VALUE, over the folder's settings
};

inline constexpr char timersUsage[] =
    "       hvskin timers --data DIR --from \"YYYY-MM-DD hh:mm:ss\" --to \"YYYY-MM-DD hh:mm:ss\"\n"
    "                     [--set KEY=VALUE]... [--started TIME] [--boot TIME]\n";

// The request, or the message that explains what is wrong with the arguments.
std::variant<TimersRequest, QString> parseTimersArguments(const QStringList &arguments);

// One queue event: the local time of the engine tick, "queued" or "started", the entry.
using TimerEventSink = std::function<void(const QDateTime &at, QStringView event, const QString &entry)>;

// The clock ticks at from + k × 100 ms; the engine runs on the tick that sees a new second and
// every 250 ms from there while it needs quarter ticks. Idle ticks between are skipped: they
// change nothing the engine reads.
void simulateTimers(const TimersRequest &request, const Settings &settings, const TimerLists &lists,
                    const TimerEventSink &sink);

// Loads the folder, runs the simulation and prints one JSON line per event. Exit code 0, or 2
// with a message for arguments the folder cannot take.
int runTimers(const TimersRequest &request, QString *error);

} // namespace hv
