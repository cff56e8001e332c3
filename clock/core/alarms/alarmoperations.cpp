/*
 * Runs the action of a timer entry and keeps the player, the message window and the caller's
 * AlarmState in step. prepareMessage stores an entry's texts in m_prepared, and performAction
 * later runs the action and shows them, so the two must be called in that order for the same
 * entry. runAction sets the alarm's kind and its limit, which checkMedia compares with the
 * player's position. A countdown that runs out puts the alarm in progress into a SavedAlarm, from
 * which resumeSavedAlarm reopens the sound and the message. m_snoozeEntry follows the window
 * through showSnoozable, showPlain and closeWindow.
 */
#include "clock/core/alarms/alarmoperations.h"

#include "clock/core/alarms/messagewindow.h"
#include "clock/core/alarms/testplayback.h"
#include "clock/core/language/languagemessage.h"
#include "clock/core/launcher/launching.h"
#include "clock/core/language/languagetable.h"
#include "clock/core/settings/settings.h"
#include "clock/core/timers/queueentry.h"
#include "clock/core/timers/timerrecords.h"
#include "clock/platform/mediaplayer.h"
#include "clock/platform/sessioncontrol.h"
#include "clock/platform/shell.h"
#include "clock/platform/wallpaper.h"
#include "common/clockreading.h"

#include <algorithm>
#include <limits>

namespace hv {

namespace {

constexpr int noticeIcon = 1;
constexpr int testIcon = 2;

// Media alone and None have no window of their own, so showOwnMessage has nothing to close after
// them.
bool showsWindow(AlarmKind kind)
{
    return kind == AlarmKind::Notice || kind == AlarmKind::MediaWithMessage || kind == AlarmKind::Message
        || kind == AlarmKind::TestPlayback;
}

QString padded(int value)
{
    // Pads to two digits, so minute 7 reads "07"; a longer number is not cut.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// "  [parameter]" when the parameter says anything.
QString parameterSuffix(const QString &parameter)
{
    // Only spaces at the end are dropped: "a.wav  " gives "  [a.wav]", and a parameter of nothing
    // but spaces gives no brackets at all.
    qsizetype end = parameter.size();
    while (end > 0 && parameter.at(end - 1).isSpace())
        --end;
    return end == 0 ? QString() : QStringLiteral("  [") + parameter.left(end) + QStringLiteral("]");
}

} // namespace

MessageTexts alarmMessageTexts(const QueueEntry &entry, const ClockReading &reading, const LanguageTable &language)
{
    // Lines count from 0 in the entry but from 1 in the caption.
    const QString number = QString::number(entry.line + 1);
    const QStringView stamp = entry.stamp;
    MessageTexts texts;
    if (entry.listTag == u"tp") {
        texts.caption = language.text(u"langMainSetPeriodicalCap1") + number + language.text(u"langMainSetPeriodicalCap2");
        // A periodical timer shows the time the clock reads now, not its stamp.
        texts.line1 = language.text(u"langMainSetPeriodicalMsg1");
        texts.line2 = QString::number(reading.clockHour) + language.text(u"langTimerSetHour") + u' '
            + padded(reading.clockMinute) + language.text(u"langTimerSetMinute");
    } else if (entry.listTag == u"tc") {
        texts.caption = language.text(u"langMainCountdownExeCap1");
        texts.line1 = language.text(u"langMainCountdownExeMsg1");
        // The stamp holds four digits of minutes, then two of seconds: "001005" shows minute 10
        // and second "05", as toInt drops the leading zeros and the plain text keeps them.
        texts.line2 = QString::number(stamp.mid(0, 4).toInt()) + language.text(u"langTimerCountdownMinute") + u' '
            + stamp.mid(4, 2).toString() + language.text(u"langTimerCountdownSecond");
    } else if (entry.listTag == u"ts") {
        texts.caption = language.text(u"langMainSetScheduleCap1") + number + language.text(u"langMainSetScheduleCap2");
        texts.line1 = language.text(u"langMainSetScheduleMsg1");
        // The stamp runs year, month, day, hour, minute, second. "20270105093000" gives 2027, 1,
        // 5, 9, "30" and "00": month, day and hour lose their leading zero here, while minute and
        // second keep it.
        const auto field = [&stamp](qsizetype at, qsizetype width) { return stamp.mid(at, width).toInt(); };
        texts.line2 = stamp.mid(0, 4).toString() + language.text(u"langTimerSetYear") + u' '
            + QString::number(field(4, 2)) + language.text(u"langTimerSetMonth") + u' '
            + QString::number(field(6, 2)) + language.text(u"langTimerSetDay") + u' '
            + QString::number(field(8, 2)) + language.text(u"langTimerSetHour") + u' '
            + stamp.mid(10, 2).toString() + language.text(u"langTimerSetMinute") + u' '
            + stamp.mid(12, 2).toString() + language.text(u"langTimerSetSecond");
    } else {
        // Any tag other than the three above lands here and is read as a standard timer, with a
        // stamp of hour, minute and second in two digits each.
        texts.caption = language.text(u"langMainSetStandardCap1") + number + language.text(u"langMainSetStandardCap2");
        const QString time = stamp.mid(0, 2).toString() + language.text(u"langTimerSetHour") + u' '
            + stamp.mid(2, 2).toString() + language.text(u"langTimerSetMinute") + u' '
            + stamp.mid(4, 2).toString() + language.text(u"langTimerSetSecond");
        switch (entry.timeBase.unicode()) {
        case u'1':
            texts.line1 = language.text(u"langMainSetStandardMsg1");
            // The clock's current hour decides between AM and PM, since the stamp's hour is
            // printed as it stands; hour 12 is already PM.
            texts.line2 = (reading.clockHour > 11 ? QStringLiteral("PM ") : QStringLiteral("AM ")) + time;
            break;
        case u'2':
            texts.line1 = language.text(u"langMainSetStandardMsg2");
            texts.line2 = time;
            break;
        case u'3':
            texts.line1 = language.text(u"langMainSetStandardMsg3");
            texts.line2 = time;
            break;
        default:
            texts.line1 = language.text(u"langMainSetStandardMsg0");
            texts.line2 = time;
            break;
        }
    }
    // Added after the branches, so the parameter follows the time for each kind of timer.
    texts.line2 += parameterSuffix(entry.parameter);
    texts.line3 = entry.message;
    return texts;
}

int alarmIcon(QStringView action)
{
    // The code is compared as a number, so "01" and "1" give the same cell.
    bool ok = false;
    const int code = action.toInt(&ok);
    if (!ok)
        return 4; // an action nobody could name does nothing, like 00
    switch (code) {
    case 1: case 2: return 2;
    case 3: case 4: return 3;
    case 11: case 12: return 5;
    case 13: case 14: return 6;
    case 21: return 7;
    case 22: return 8;
    case 31: return 9;
    case 32: return 10;
    case 41: return 11;
    case 42: return 12;
    // Takes code 0 as well as numbers without a cell of their own, such as 99.
    default: return 4;
    }
}

AlarmOperations::AlarmOperations(const AlarmDoors &doors, const Settings &settings, const LanguageTable &language,
                                 const ClockReading &reading)
    : m_doors(doors)
    , m_settings(settings)
    , m_language(language)
    , m_reading(reading)
{
}

void AlarmOperations::prepareMessage(const QString &entry, AlarmState &)
{
    // Without the message flag m_prepared keeps its older texts, which does no harm because
    // performAction reads it only when the same flag is set.
    const QueueEntry parsed = QueueEntry::fromString(entry);
    if (parsed.messageFlag == u'1')
        m_prepared = alarmMessageTexts(parsed, m_reading, m_language);
}

void AlarmOperations::performAction(const QString &entry, AlarmState &alarm)
{
    const QueueEntry parsed = QueueEntry::fromString(entry);
    const bool withMessage = parsed.messageFlag == u'1';
    // Must be read before runAction, which overwrites the kind; showOwnMessage needs the old one
    // to know whether a window is still open.
    const AlarmKind previousKind = alarm.alarmKind;
    // After a failed sound the window already shows the error, and returning here keeps the
    // alarm's own message from replacing it.
    if (!runAction(parsed.action, withMessage, parsed.parameter, alarm) || !withMessage)
        return;
    showOwnMessage(previousKind, m_prepared, alarmIcon(parsed.action), entry);
}

bool AlarmOperations::runAction(QStringView action, bool withMessage, const QString &parameter, AlarmState &alarm)
{
    bool known = false;
    // A text that is no number leaves code at 0 and known false, so both are tested below.
    const int code = action.toInt(&known);
    if (known && (code == 1 || code == 2)) {
        // Set before the sound starts, because showSoundError changes the kind to Message when the
        // file does not play.
        alarm.alarmKind = withMessage ? AlarmKind::MediaWithMessage : AlarmKind::Media;
        return startMedia(parameter, alarm);
    }
    if (!known || code == 0 || code == 42) {
        // No action ("**" from a list nobody could read, too): only the message.
        alarm.alarmKind = AlarmKind::Message;
        holdForMessage(alarm);
        return true;
    }
    // An action without a message leaves the kind at None, so there is no window to wait for,
    // though the limit is still set.
    alarm.alarmKind = withMessage ? AlarmKind::Message : AlarmKind::None;
    holdForMessage(alarm);
    switch (code) {
    case 3:
        openOrStart(parameter, m_doors.shell);
        return true;
    case 4:
    case 31:
        m_doors.shell.open(parameter);
        return true;
    case 11:
        m_doors.wallpaper.setWallpaper(parameter);
        return true;
    case 12:
        // The three session requests pass on their result: a refusal returns false and the alarm's
        // message is not shown.
        return m_doors.session.logOff();
    case 13:
        return m_doors.session.restart();
    case 14:
        return m_doors.session.shutDown();
    case 21:
        // A clock that is already minimised is not asked again, and the action still counts as
        // done.
        if (!m_doors.clock.isMinimised())
            m_doors.clock.minimiseClock();
        return true;
    case 22:
        m_doors.clock.reloadSkin(parameter);
        return true;
    case 32:
        m_doors.shell.open(QStringLiteral("mailto:") + parameter);
        return true;
    case 41:
        m_doors.shell.runCommand(parameter);
        return true;
    default:
        return true; // an unknown code does nothing
    }
}

bool AlarmOperations::startMedia(const QString &file, AlarmState &alarm)
{
    // The order is open, limit, play: the limit may come from the length of the file, which the
    // player can only give for the file it has open.
    if (!m_doors.player.open(file)) {
        showSoundError(alarm);
        return false;
    }
    setMediaLimit(alarm);
    if (!m_doors.player.play()) {
        // The file was opened although it does not play, so it is closed before the error is
        // shown.
        m_doors.player.close();
        showSoundError(alarm);
        return false;
    }
    return true;
}

void AlarmOperations::setMediaLimit(AlarmState &alarm)
{
    // With a limit of 10 seconds the result is 10 * 1000 - 250 = 9750 ms; otherwise the length of
    // the sound is used. The product is taken in 64 bits, so a large number of seconds cannot
    // overflow it.
    const qint64 limit = m_settings.soundTillCheck == 1 ? qint64(m_settings.soundTillSecond) * 1000 - 250
                                                        : m_doors.player.lengthMs();
    // Keeps the value within an int and at 0 or more: a setting of 0 seconds would otherwise give
    // -250.
    alarm.alarmLimit = int(std::clamp<qint64>(limit, 0, std::numeric_limits<int>::max()));
    alarm.alarmTicks = 0;
}

void AlarmOperations::holdForMessage(AlarmState &alarm) const
{
    // Counts ticks, not milliseconds, with four to each second set: 10 seconds give 10 * 4 - 1 =
    // 39. Without a set time the limit is 240.
    alarm.alarmLimit = m_settings.otherTillCheck == 1 ? m_settings.otherTillSecond * 4 - 1 : 240;
    alarm.alarmTicks = 0;
}

void AlarmOperations::showSoundError(AlarmState &alarm)
{
    // Like holdForMessage but with limits of its own: 10 seconds give 40 ticks, and 20 ticks apply
    // when no time is set.
    alarm.alarmLimit = m_settings.otherTillCheck == 1 ? m_settings.otherTillSecond * 4 : 20;
    alarm.alarmTicks = 0;
    // Replaces the media kind runAction had set, since no sound is left to time the alarm by.
    alarm.alarmKind = AlarmKind::Message;
    showPlain(messageTexts(m_language, u"langMainTimerSoundError"), noticeIcon, false);
}

void AlarmOperations::showOwnMessage(AlarmKind previousKind, const MessageTexts &texts, int icon,
                                     const QString &entry)
{
    // An earlier notice, message or test playback gives way; the kind the action just set stays,
    // so a media alarm with a message is still timed by its media.
    if (showsWindow(previousKind))
        closeWindow();
    // Comes after the close, which clears m_snoozeEntry; in the other order the new message would
    // vanish and Snooze would have no entry.
    showSnoozable(texts, icon, entry);
}

void AlarmOperations::showSnoozable(const MessageTexts &texts, int icon, const QString &entry)
{
    // Without an entry there is nothing to queue again, so Snooze is not offered. This happens
    // when a saved sound error is resumed: showPlain had cleared the entry before it was saved.
    if (entry.isEmpty()) {
        showPlain(texts, icon, false);
        return;
    }
    m_doors.message.showAlarmMessage(texts, icon);
    m_snoozeEntry = entry;
}

void AlarmOperations::showPlain(const MessageTexts &texts, int icon, bool closeOnActivate)
{
    m_snoozeEntry.clear();
    m_doors.message.showMessage(texts, icon, closeOnActivate);
}

void AlarmOperations::closeWindow()
{
    m_snoozeEntry.clear();
    m_doors.message.closeMessage();
}

void AlarmOperations::checkMedia(AlarmState &alarm)
{
    // A limit longer than the sound is never reached: the end of the sound frees the alarm too.
    const qint64 position = m_doors.player.positionMs();
    const qint64 length = m_doors.player.lengthMs();
    // A length of 0 says nothing about the end, so only the limit counts then.
    const bool ended = length > 0 && position >= length;
    // A limit of 9750 ms ends the alarm from position 9695 on. The sum is done in 64 bits to match
    // the position.
    if (ended || position >= qint64(alarm.alarmLimit) - 55) {
        m_doors.player.close();
        alarm.release();
    }
}

void AlarmOperations::expireCountdown(const CountdownRecord &record, AlarmState &alarm, SavedAlarm &saved)
{
    // Starts from a fresh value so that nothing of an earlier interruption is resumed.
    saved = SavedAlarm();
    // Texts and snooze entry are taken before the switch, as closeWindow clears m_snoozeEntry.
    saved.texts = m_doors.message.texts();
    saved.snoozeEntry = m_snoozeEntry;
    switch (alarm.alarmKind) {
    case AlarmKind::Media:
    case AlarmKind::MediaWithMessage:
        // Paused first so the position stands still while it is read; position and file name are
        // taken before the player is closed.
        m_doors.player.pause();
        saved.kind = alarm.alarmKind;
        saved.position = int(std::clamp<qint64>(m_doors.player.positionMs(), 0, std::numeric_limits<int>::max()));
        saved.limit = alarm.alarmLimit;
        saved.mediaFile = m_doors.player.fileName();
        m_doors.player.close();
        if (alarm.alarmKind == AlarmKind::MediaWithMessage)
            closeWindow();
        break;
    // Test playbacks and notices are ended without storing their kind, so they do not come back
    // after the countdown.
    case AlarmKind::TestPlayback:
        m_doors.player.close();
        closeWindow();
        break;
    case AlarmKind::Message:
        saved.kind = AlarmKind::Message;
        // For a message the position is the number of ticks passed, where for media it is
        // milliseconds.
        saved.position = alarm.alarmTicks;
        saved.limit = alarm.alarmLimit;
        closeWindow();
        break;
    case AlarmKind::Notice:
        closeWindow();
        break;
    default:
        break;
    }
    // The interrupted alarm is saved by now, so the state is freed before runAction fills it for
    // the countdown.
    alarm.release();

    const bool withMessage = record.messageFlag == u'1';
    if (!runAction(record.action, withMessage, record.parameter, alarm) || !withMessage)
        return;
    // The countdown's message is that of its entry, which a snooze queues.
    const QueueEntry entry = QueueEntry::of(record);
    // Passes None as the previous kind because the switch above has already closed any window. The
    // texts are built here from the record, so m_prepared plays no part.
    showOwnMessage(AlarmKind::None, alarmMessageTexts(entry, m_reading, m_language), alarmIcon(record.action),
                   entry.toString());
}

void AlarmOperations::resumeSavedAlarm(const SavedAlarm &saved, AlarmState &alarm)
{
    // Only the player and the window are brought back here; kind, limit and ticks of the alarm are
    // not set from the saved values.
    switch (saved.kind) {
    case AlarmKind::Media:
    case AlarmKind::MediaWithMessage:
        if (m_doors.player.open(saved.mediaFile)) {
            // Sought before playing, so the sound goes on from where the countdown cut it off.
            m_doors.player.seek(saved.position);
            m_doors.player.play();
        } else {
            // Nothing plays that could reach the limit: the alarm would hold the engine for good.
            alarm.release();
        }
        // Cell 2 is the one alarmIcon gives the two media codes.
        if (saved.kind == AlarmKind::MediaWithMessage)
            showSnoozable(saved.texts, 2, saved.snoozeEntry);
        break;
    case AlarmKind::Message:
        showSnoozable(saved.texts, 3, saved.snoozeEntry);
        break;
    default:
        break;
    }
}

void AlarmOperations::showNotice(const Notice &notice, AlarmState &alarm)
{
    // Only the kind changes; limit and ticks stay as they were.
    alarm.alarmKind = AlarmKind::Notice;
    showPlain(notice.texts, notice.icon, notice.closeOnActivate);
}

void AlarmOperations::messageOk(AlarmState &alarm)
{
    // Done whatever the kind is, so a sound behind the message stops with it.
    m_doors.player.close();
    alarm.release();
    closeWindow();
}

void AlarmOperations::stopAlarm(AlarmState &alarm)
{
    // Media and message alarms go on to release() at the end. A notice only loses its window, a
    // test playback only has its kind reset, and with None nothing happens.
    switch (alarm.alarmKind) {
    case AlarmKind::Notice:
        closeWindow();
        return;
    case AlarmKind::Media:
        m_doors.player.close();
        break;
    case AlarmKind::MediaWithMessage:
        m_doors.player.close();
        closeWindow();
        break;
    case AlarmKind::Message:
        closeWindow();
        break;
    case AlarmKind::TestPlayback:
        m_doors.player.close();
        closeWindow();
        alarm.alarmKind = AlarmKind::None;
        return;
    default:
        return;
    }
    alarm.release();
}

bool AlarmOperations::testPlayback(QStringView action, const QString &parameter, bool messageTicked, AlarmState &alarm)
{
    // Codes are compared as text here, so only the two-digit form matches: "01" does, "1" does
    // not.
    const bool music = action == u"01" || action == u"02";
    const bool document = action == u"04" && isMediaTestable(parameter);
    if (!music && !document)
        return false;
    // Comes after the check above, so an action that cannot be tested leaves a running alarm
    // alone. The test then takes over the one player and the one window.
    stopAlarm(alarm);
    MessageTexts texts;
    if (music) {
        texts = messageTexts(m_language, messageTicked ? MessageKeys(u"langOptAllTimerTestIn", u"21")
                                                       : MessageKeys(u"langOptAllTimerTestIn", u"22"));
    } else {
        texts = messageTexts(m_language, messageTicked ? MessageKeys(u"langOptAllTimerTestOut", u"21")
                                                       : MessageKeys(u"langOptAllTimerTestOut", u"22"));
    }
    alarm.alarmKind = AlarmKind::TestPlayback;
    // play() is tried only when the file opened. A failure still returns true, because the action
    // did have something to test, and the error appears as a notice.
    if (!m_doors.player.open(parameter) || !m_doors.player.play()) {
        m_doors.player.close();
        alarm.alarmKind = AlarmKind::Notice;
        showPlain(messageTexts(m_language, u"langOptAllTimerTestError"), noticeIcon, false);
        return true;
    }
    showPlain(texts, testIcon, false);
    return true;
}

} // namespace hv
