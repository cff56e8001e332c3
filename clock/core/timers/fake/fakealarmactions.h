#pragma once

#include "clock/core/timers/alarmactions.h"
#include "clock/core/timers/timerrecords.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace hv {

// Records every call in order ("prepare tr0000...", "perform tr0000...", "checkMedia",
// "expire", "resume 4", "notice") and sets the alarm state a real alarm would.
class FakeAlarmActions final : public AlarmActions
{
public:
    // What performAction leaves behind, e.g. {Message, 240, 0} for a message alarm; nothing: the state
    // stays as it was.
    std::optional<AlarmState> onPerform;
    // What expireCountdown leaves behind, and the alarm it saves.
    std::optional<AlarmState> onExpire;
    // checkMedia ends the media alarm once it has been called this many times.
    int mediaChecksToEnd = 1;

    QStringList calls;
    QStringList performed; // the entries, in order

    void prepareMessage(const QString &entry, AlarmState &) override { calls.append(QStringLiteral("prepare ") + entry); }
    void performAction(const QString &entry, AlarmState &alarm) override
    {
        calls.append(QStringLiteral("perform ") + entry);
        performed.append(entry);
        if (onPerform)
            alarm = *onPerform;
    }
    void checkMedia(AlarmState &alarm) override
    {
        calls.append(QStringLiteral("checkMedia"));
        if (++m_mediaChecks >= mediaChecksToEnd) {
            m_mediaChecks = 0;
            alarm.release();
        }
    }
    void expireCountdown(const CountdownRecord &record, AlarmState &alarm, SavedAlarm &saved) override
    {
        calls.append(QStringLiteral("expire"));
        expired.append(record);
        saved = SavedAlarm{alarm.alarmKind, alarm.alarmTicks, alarm.alarmLimit, QString(), MessageTexts(), QString()};
        if (onExpire)
            alarm = *onExpire;
    }
    void resumeSavedAlarm(const SavedAlarm &saved, AlarmState &) override
    {
        calls.append(QStringLiteral("resume ") + QString::number(int(saved.kind)));
        resumed.append(saved);
    }
    void showNotice(const Notice &notice, AlarmState &) override
    {
        calls.append(QStringLiteral("notice"));
        notices.append(notice.texts);
    }

    QList<CountdownRecord> expired;
    QList<SavedAlarm> resumed;
    QList<MessageTexts> notices;

private:
    int m_mediaChecks = 0;
};

} // namespace hv
