/*
 * Fills a data folder for the clock with settings, timer records, launcher entries and clipboard
 * texts, and makes the small folder tree that the launcher entries point to. writeClockFolder()
 * does the writing: guideTexts() gives it the wording for the language, timerLists() and
 * settingsLines() turn values into lines, and crlfLines() turns lines into bytes. The first write
 * that fails stops the later ones. Dates and times are fixed, so the same ClockFolder gives the
 * same contents on each run.
 */
#include "tools/guideshots/guidedata.h"

#include "clock/core/settings/recordlists.h"
#include "clock/core/timers/timerrecords.h"
#include "common/atomicfile.h"

#include <QDir>

#include <variant>

using namespace Qt::StringLiterals;

namespace hv::guide {

namespace {

// What the records, the clipboard and the launcher say, in the language of the shots.
struct GuideTexts
{
    // This text and the next three each become the message of one record, one for each kind of
    // timer.
    QString alarm;
    QString signal;
    QString reminder;
    QString countdown;
    QStringList clips; // newest first
    // A plain name below launcherRoot. The notes name is a file inside that folder.
    QString folder;
    QString notes;
};

// Any language but Japanese gets the English texts. Both lists are filled by position, so a new
// field needs its text at the same place in each.
GuideTexts guideTexts(Language language)
{
    if (language == Language::Japanese) {
        return {u"おはようございます。起きる時間です。"_s,
                u"時報"_s,
                u"10時30分からデザイン会議（第2会議室）"_s,
                u"紅茶が入りました"_s,
                {u"会議のメモ：第2会議室、10時30分"_s, u"https://horvane.org/"_s, u"牛乳を買って帰る"_s},
                u"書類"_s,
                u"メモ.txt"_s};
    }
    return {u"Good morning! Time to get up."_s,
            u"Hourly time signal"_s,
            u"Design meeting at 10:30 in room 2"_s,
            u"The tea is ready"_s,
            {u"Meeting notes: room 2, 10:30"_s, u"https://horvane.org/"_s, u"Buy milk on the way home"_s},
            u"Documents"_s,
            u"notes.txt"_s};
}

// A record the guide wrote itself always has a line; a refusal would be a fault of this file.
template <class Record>
QString lineOf(const Record &record)
{
    // The line comes as a variant. If it holds something other than a text, the result is an empty
    // string, which would end up as an empty line in the list's file.
    const RecordLine line = record.toLine();
    return std::holds_alternative<QString>(line) ? std::get<QString>(line) : QString();
}

// One record in each of the four timer lists. The launcher list stays empty here because its
// entries need the paths of the folder; writeClockFolder() adds them.
RecordLists timerLists(const GuideTexts &texts)
{
    StandardRecord alarm;
    alarm.weekdays = WeekdayMask::fromText(u"0111110"); // Sunday first: Monday to Friday
    alarm.messageFlag = u'1';
    alarm.hour = 7;
    alarm.minute = 30;
    alarm.message = texts.alarm;

    PeriodicalRecord signal;
    signal.weekdays = WeekdayMask::fromText(u"1111111");
    signal.messageFlag = u'1';
    signal.startHour = 9;
    signal.endHour = 17;
    signal.period = 60;
    signal.message = texts.signal;

    // Taken from reminderMoment() so that the record and the function agree. Only hour and minute
    // are set, so that moment has to lie on a full minute.
    const QDateTime at = reminderMoment();
    ScheduleRecord reminder;
    reminder.messageFlag = u'1';
    reminder.year = at.date().year();
    reminder.month = at.date().month();
    reminder.day = at.date().day();
    reminder.hour = at.time().hour();
    reminder.minute = at.time().minute();
    reminder.message = texts.reminder;

    CountdownRecord tea;
    tea.messageFlag = u'1';
    tea.minutes = 3;
    tea.message = texts.countdown;

    RecordLists lists;
    lists.standard = {lineOf(alarm)};
    lists.periodical = {lineOf(signal)};
    lists.schedule = {lineOf(reminder)};
    lists.countdown = {lineOf(tea)};
    return lists;
}

// The last line is ended like the others, and an empty list gives no bytes at all.
QByteArray crlfLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// Order matters: a line belongs to the section header above it, so the position and desktop values
// must stay between [pos] and [data].
QStringList settingsLines(const ClockFolder &folder)
{
    const QRect &desk = folder.desktop;
    return {u"[pos]"_s,
            u"monitorCount=1"_s,
            u"desktopLeft=%1"_s.arg(desk.left()),
            u"desktopTop=%1"_s.arg(desk.top()),
            u"desktopWidth=%1"_s.arg(desk.width()),
            u"desktopHeight=%1"_s.arg(desk.height()),
            u"Left=%1"_s.arg(folder.position.x()),
            u"Top=%1"_s.arg(folder.position.y()),
            u"[data]"_s,
            u"skinFileMain="_s + folder.skinFile,
            u"langFileName="_s + folder.languageFile,
            u"clipRecUse=1"_s,
            u"clipRecText=1"_s,
            u"clipRecCount=10"_s,
            // The remembered column widths of the timer lists (s001List.dat) are used.
            u"listColumn=1"_s};
}

} // namespace

QDateTime guideMoment()
{
    // Without a time zone QDateTime takes this as local time.
    return {QDate(2026, 12, 15), QTime(10, 8, 42)};
}

// 78 seconds after guideMoment(): from 10:08:42 to 10:10:00.
QDateTime reminderMoment()
{
    return {QDate(2026, 12, 15), QTime(10, 10, 0)};
}

// With the root /tmp/home and the English texts the first two entries are /tmp/home/Documents and
// /tmp/home/Documents/notes.txt. filePath() only joins the names; writeClockFolder() makes both.
QStringList launcherEntries(const ClockFolder &folder)
{
    const GuideTexts texts = guideTexts(folder.language);
    const QDir root(folder.launcherRoot);
    return {root.filePath(texts.folder), root.filePath(texts.folder + u'/' + texts.notes), u"https://horvane.org/"_s,
            u"/bin/sh"_s};
}

// Gives true only if every file was written. After a failure the files written so far stay in
// place. The error pointer must not be null, since it is written through here.
bool writeClockFolder(const ClockFolder &folder, QString *error)
{
    const GuideTexts texts = guideTexts(folder.language);
    const QDir data(folder.dataDir);
    // mkpath() makes missing parents too and succeeds for a folder that already exists, so
    // launcherRoot need not exist beforehand.
    if (!QDir().mkpath(folder.dataDir) || !QDir(folder.launcherRoot).mkpath(texts.folder)) {
        *error = u"cannot make the folders in "_s + folder.dataDir;
        return false;
    }

    RecordLists lists = timerLists(texts);
    lists.launcher = launcherEntries(folder);
    bool written = writeFileAtomically(data.filePath(u"s003All.dat"_s), crlfLines(settingsLines(folder)), error);
    // Each row of the table pairs a file name with a member pointer that picks its list out of the
    // RecordLists. After a failure the loop runs on without writing.
    for (const RecordListFile &file : recordListFiles) {
        if (written)
            written = writeFileAtomically(data.filePath(file.fileName.toString()), crlfLines(lists.*file.list), error);
    }
    // The message texts' columns widened, as a user would, so that the texts show whole.
    if (written) {
        written = writeFileAtomically(data.filePath(u"s001List.dat"_s),
                                      crlfLines({u"[ctrls]"_s, u"tmr_listW7=300"_s, u"tmp_listW8=300"_s,
                                                 u"tms_listW8=300"_s}),
                                      error);
    }
    // The history's files, txt0001.dat the newest.
    for (qsizetype i = 0; written && i < texts.clips.size(); ++i) {
        // The number is padded to four digits: index 0 gives txt0001.dat and index 2 txt0003.dat.
        // The clips are ordered newest first, so the index fits the numbering.
        written = writeFileAtomically(data.filePath(u"txt%1.dat"_s.arg(i + 1, 4, 10, QLatin1Char('0'))),
                                      crlfLines({texts.clips.at(i)}), error);
    }
    // Must be the same path as the second launcher entry, or that entry would point to nothing.
    const QString notes = QDir(folder.launcherRoot).filePath(texts.folder + u'/' + texts.notes);
    if (written)
        written = writeFileAtomically(notes, crlfLines({texts.clips.constFirst()}), error);
    return written;
}

} // namespace hv::guide
