// The dialogs with the language files the clock ships: every text they show comes from the
// file, and every timer list shows its widest cells whole at the file's fonts.
#include "../common/filebytes.h"
#include "clock/core/language/languagetable.h"
#include "clock/core/options/timerpages/timerpage.h"
#include "clock/core/timers/timerrecords.h"
#include "clock/ui/options/tfrm_opt.h"
#include "clock/ui/tfrm_main.h"
#include "clock/ui/tfrm_move.h"
#include "common/inidocument.h"
#include "clock/platform/fake/fakeclockplatform.h"
#include "fakeoptionshost.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace hv;

namespace {

const QString englishFile = QStringLiteral(HV_LANG_DIR "/lang_hv_english.str");
const QString japaneseFile = QStringLiteral(HV_LANG_DIR "/lang_hv_japanese.str");

// The language file's value of a key of the language table.
QString fileText(const QString &path, QStringView key)
{
    const LanguageKeyInfo &info = LanguageKey::find(key)->info();
    const QStringView section(info.section.data(), qsizetype(info.section.size()));
    return IniDocument::load(path).value(section, key).value_or(u"<missing>"_s);
}

QString englishDefault(QStringView key)
{
    const std::u16string_view text = LanguageKey::find(key)->info().defaultText;
    return QStringView(text.data(), qsizetype(text.size())).toString();
}

// What a control shows: a label's or button's text, a group's title, an action's text.
QString shownText(const QObject &control)
{
    if (const auto *label = qobject_cast<const QLabel *>(&control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(&control))
        return button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(&control))
        return group->title();
    if (const auto *action = qobject_cast<const QAction *>(&control))
        return action->text();
    return {};
}

// Every text a dialog shows: its title, its controls, its tabs and its list headers.
QStringList shownTexts(const QWidget &dialog)
{
    QStringList texts{dialog.windowTitle()};
    for (const QObject *child : dialog.findChildren<QObject *>()) {
        texts.append(shownText(*child));
        if (const auto *tabs = qobject_cast<const QTabWidget *>(child)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts.append(tabs->tabText(i));
        }
        if (const auto *view = qobject_cast<const QTreeView *>(child); view && view->model()) {
            for (int c = 0; c < view->model()->columnCount(); ++c)
                texts.append(view->model()->headerData(c, Qt::Horizontal).toString());
        }
    }
    return texts;
}

// The Latin words of a text: what an untranslated English text would leave behind.
QSet<QString> latinWords(const QString &text)
{
    static const QRegularExpression word(u"[A-Za-z]{2,}"_s);
    QSet<QString> words;
    for (auto match = word.globalMatch(text); match.hasNext();)
        words.insert(match.next().captured());
    return words;
}

// The widest value of every cell on the four pages: each action and each time base once, the
// largest numbers each field takes, "O" where "O" or "X" stands. Parameters and messages are as
// long as the user makes them: a short file name and message stand for them.
QStringList widestLines(TimerPageKind kind)
{
    static const QString actions[] = {u"00"_s, u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"11"_s, u"12"_s, u"13"_s,
                                      u"14"_s, u"21"_s, u"22"_s, u"31"_s, u"32"_s, u"41"_s, u"42"_s};
    QStringList lines;
    for (int i = 0; i < int(std::size(actions)); ++i) {
        // What every list's record holds alike: the action, its file and the message.
        const auto line = [&](auto record) {
            record.messageFlag = u'1';
            record.action = actions[i];
            record.parameter = u"chime.wav"_s;
            record.message = u"Tea time"_s;
            return std::get<QString>(record.toLine());
        };
        switch (kind) {
        case TimerPageKind::Standard: {
            StandardRecord r;
            r.weekdays = WeekdayMask::fromText(u"1111111");
            r.timeBase = QChar(u'0' + i % 4);
            r.hour = hourBound(r.timeBase);
            r.minute = 59;
            r.second = 59;
            r.repeatCount = 99;
            lines.append(line(r));
            break;
        }
        case TimerPageKind::Periodical: {
            PeriodicalRecord r;
            r.weekdays = WeekdayMask::fromText(u"1111111");
            r.startHour = 23;
            r.startMinute = 59;
            r.endHour = 23;
            r.endMinute = 59;
            r.period = 1439;
            r.repeatCount = 99;
            lines.append(line(r));
            break;
        }
        case TimerPageKind::Schedule: {
            ScheduleRecord r;
            r.year = 2099;
            r.month = 12;
            r.day = 31;
            r.hour = 23;
            r.minute = 59;
            r.second = 59;
            r.repeatCount = 99;
            lines.append(line(r));
            break;
        }
        case TimerPageKind::Countdown: {
            CountdownRecord r;
            r.minutes = 9999;
            r.seconds = 59;
            lines.append(line(r));
            break;
        }
        }
    }
    return lines;
}

// The English file without its column widths: the widths the code gives any language file that
// names none.
QString englishWithoutWidths(const QTemporaryDir &dir)
{
    const QByteArray english = readBytes(englishFile);
    if (english.isEmpty())
        return {};
    QByteArray kept;
    for (const QByteArray &line : english.split('\n')) {
        if (!QRegularExpression(u"^tm[rpsc]_listW\\d="_s).match(QString::fromUtf8(line)).hasMatch())
            kept += line + '\n';
    }
    const QString path = QDir(dir.path()).filePath(u"nowidths.str"_s);
    writeBytes(path, kept.chopped(1));
    return path;
}

const std::array<QStringList, 4> &widestLists()
{
    static const std::array<QStringList, 4> lists{widestLines(TimerPageKind::Standard), widestLines(TimerPageKind::Periodical),
                                                  widestLines(TimerPageKind::Schedule), widestLines(TimerPageKind::Countdown)};
    return lists;
}

} // namespace

Q_DECLARE_METATYPE(TimerPageKind)

class TestShippedLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fixedTextsFollowTheLanguage_data();
    void fixedTextsFollowTheLanguage();
    void noEnglishLeftInJapanese();
    void refusedRowToldInJapanese();
    void columnsHoldTheirWidestCells_data();
    void columnsHoldTheirWidestCells();

private:
    std::unique_ptr<Tfrm_opt> openOptions(const QString &languagePath, const std::array<QStringList, 4> &timerLines = {});
    // The clock with the language file, its move dialog open.
    std::unique_ptr<Tfrm_main> clockWithMoveDialog(const QString &languagePath);

    QTemporaryDir m_dir;
    QString m_noWidthsFile;
    // The dialog of the last language the column widths were measured in.
    std::unique_ptr<Tfrm_opt> m_filled;
    QString m_filledWith;
    LanguageTable m_language;
    FakeOptionsHost m_host;
    FakeClockPlatform m_fakes;
};

std::unique_ptr<Tfrm_opt> TestShippedLanguages::openOptions(const QString &languagePath,
                                                            const std::array<QStringList, 4> &timerLines)
{
    m_language = LanguageTable::load(languagePath);
    m_host = FakeOptionsHost();
    OptionsOpening opening;
    opening.timerLines = timerLines;
    opening.settings.langFileName = languagePath;
    opening.dataDir = m_dir.path();
    opening.languagePath = languagePath;
    opening.programDir = m_dir.path();
    opening.screen = QSize(1920, 1080);
    opening.clockWindow = QSize(200, 100);
    return std::make_unique<Tfrm_opt>(opening, m_language, m_host);
}

std::unique_ptr<Tfrm_main> TestShippedLanguages::clockWithMoveDialog(const QString &languagePath)
{
    QFile settings(QDir(m_dir.path()).filePath(u"s003All.dat"_s));
    if (!settings.open(QIODevice::WriteOnly))
        return nullptr;
    settings.write("[data]\r\nlangFileName=" + languagePath.toUtf8() + "\r\n");
    settings.close();
    auto clock = std::make_unique<Tfrm_main>(m_dir.path(), m_fakes.platform());
    clock->openMoveDialog(false);
    return clock;
}

void TestShippedLanguages::fixedTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::newRow("skin page, Clear") << u"skin_clearMain"_s << u"langOptFileClear"_s;
    QTest::newRow("language page, Clear") << u"lang_clearFile"_s << u"langOptFileClear"_s;
    QTest::newRow("launcher page, Clear") << u"laun_clear"_s << u"langOptFileClear"_s;
    QTest::newRow("launcher page, Up") << u"laun_btnUp"_s << u"langOptLauncherUp"_s;
    QTest::newRow("launcher page, Down") << u"laun_btnDown"_s << u"langOptLauncherDown"_s;
    // The in-place boxes of the flag columns.
    for (const char *panel : {"tmr_sub4_pnl", "tmp_sub5_pnl", "tms_sub1_pnl", "tms_sub5_pnl", "tmc_sub1_pnl",
                              "tmc_sub3_pnl"})
        QTest::newRow(panel) << QString::fromLatin1(panel) << u"langOptAllTimerUse"_s;
    QTest::newRow("move dialog, left") << u"move_lblLeft"_s << u"langMainMoveLeft"_s;
    QTest::newRow("move dialog, top") << u"move_lblTop"_s << u"langMainMoveTop"_s;
}

void TestShippedLanguages::fixedTextsFollowTheLanguage()
{
    QFETCH(QString, control);
    QFETCH(QString, key);
    for (const QString &file : {englishFile, japaneseFile}) {
        QString shown;
        if (control.startsWith(u"move_")) {
            const auto clock = clockWithMoveDialog(file);
            QVERIFY(clock && clock->moveDialog());
            shown = shownText(*clock->moveDialog()->findChild<QLabel *>(control));
        } else {
            const auto dialog = openOptions(file);
            const QObject *found = dialog->findChild<QObject *>(control);
            QVERIFY2(found, qPrintable(control));
            // A panel's caption is its box's.
            const auto *box = found->findChild<QAbstractButton *>();
            shown = shownText(box ? *box : *found);
        }
        QCOMPARE(shown, fileText(file, key));
    }
    QVERIFY(fileText(japaneseFile, key) != englishDefault(key));
}

// Any Latin word the Japanese dialogs show is one the Japanese file itself uses (product names,
// "OK", "Windows"): a text left in English shows up here whatever control it is on.
void TestShippedLanguages::noEnglishLeftInJapanese()
{
    QFile file(japaneseFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QSet<QString> fromFile;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && !line.startsWith(';'))
            fromFile.unite(latinWords(QString::fromUtf8(line.mid(equals + 1))));
    }

    QStringList shown;
    {
        const auto dialog = openOptions(japaneseFile, {widestLines(TimerPageKind::Standard), {}, {}, {}});
        shown += shownTexts(*dialog);
    }
    const auto clock = clockWithMoveDialog(japaneseFile);
    QVERIFY(clock && clock->moveDialog());
    shown += shownTexts(*clock->moveDialog());

    QStringList english;
    for (const QString &text : shown) {
        for (const QString &word : latinWords(text)) {
            if (!fromFile.contains(word))
                english.append(u"%1 (in \"%2\")"_s.arg(word, text));
        }
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u", ")));
}

// OK refuses a row it cannot save, and says so in the file's language.
void TestShippedLanguages::refusedRowToldInJapanese()
{
    const auto dialog = openOptions(japaneseFile, {QStringList{u"1111111_1_xx_00_00_0_00_01_0000_0043_0000_"_s}, {}, {}, {}});
    dialog->accept();
    QCOMPARE(m_host.notices.size(), size_t(1));
    const MessageTexts &texts = m_host.notices.front().texts;
    QCOMPARE(texts.caption, fileText(japaneseFile, u"langOptAllTimerNotSaveC"));
    QCOMPARE(texts.line1, fileText(japaneseFile, u"langOptAllTimerNotSave1"));
    const QString caption = IniDocument::load(japaneseFile).value(u"ctrls", u"tmr_listC2").value_or(QString());
    QCOMPARE(texts.line2, fileText(japaneseFile, u"langOptAllTimerNotSave23")
                              .replace(u"%1"_s, caption)
                              .replace(u"%2"_s, u"-1:00.00"_s));
    QCOMPARE(texts.line3, fileText(japaneseFile, u"langOptAllTimerNotSave3"));
}

void TestShippedLanguages::columnsHoldTheirWidestCells_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<TimerPageKind>("kind");
    QTest::addColumn<int>("column");
    m_noWidthsFile = englishWithoutWidths(m_dir);
    const std::pair<const char *, QString> files[] = {
        {"English", englishFile}, {"Japanese", japaneseFile}, {"no widths in the file", m_noWidthsFile}};
    for (const auto &[language, file] : files) {
        for (const TimerPageKind kind : timerPageKinds) {
            const TimerPageSpec &spec = timerPageSpec(kind);
            for (int column = 0; column < int(spec.columns.size()); ++column)
                QTest::addRow("%s, %s_list column %d", language, qPrintable(spec.prefix.toString()), column)
                    << file << kind << column;
        }
    }
}

// Each column is as wide as the widest of its cells and its caption need: the text at the list's
// font, and the margins the style keeps on either side of a cell's or a header's text.
void TestShippedLanguages::columnsHoldTheirWidestCells()
{
    QFETCH(QString, file);
    QFETCH(TimerPageKind, kind);
    QFETCH(int, column);
    QVERIFY(!file.isEmpty());
    if (m_filledWith != file) {
        m_filled.reset();
        m_filled = openOptions(file, widestLists());
        m_filledWith = file;
    }
    const QString list = timerPageSpec(kind).prefix.toString() + u"_list"_s;
    const auto *view = m_filled->findChild<QTreeView *>(list);
    QVERIFY(view);
    QCOMPARE(view->font().pixelSize(), -m_language.font2().height);
    const QAbstractItemModel &model = *view->model();
    QCOMPARE(model.rowCount(), 15);

    const QFontMetricsF cells(view->font());
    const int cellMargin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    QString widest;
    double needed = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString text = model.index(row, column).data().toString();
        QVERIFY(!text.isEmpty());
        if (const double width = cells.horizontalAdvance(text) + 2 * cellMargin; width > needed) {
            needed = width;
            widest = text;
        }
    }
    const QHeaderView &header = *view->header();
    const QString caption = model.headerData(column, Qt::Horizontal).toString();
    const int headerMargin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    if (const double width = QFontMetricsF(header.font()).horizontalAdvance(caption) + 2 * headerMargin; width > needed) {
        needed = width;
        widest = caption;
    }
    QVERIFY2(view->columnWidth(column) >= std::ceil(needed),
             qPrintable(u"%1 wide, \"%2\" needs %3"_s.arg(view->columnWidth(column)).arg(widest).arg(std::ceil(needed))));
}

QTEST_MAIN(TestShippedLanguages)
#include "tst_shippedlanguages.moc"
