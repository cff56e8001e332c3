// The language files the clock ships: every value the clock reads is there, and the names the
// timer pages turn back into codes begin the way those pages need.
#include "clock/core/settings/ctrlssection.h"
#include "clock/core/language/languagekeys.h"
#include "common/inidocument.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString str(std::u16string_view text)
{
    return QStringView(text.data(), qsizetype(text.size())).toString();
}

constexpr hv::CaptionForm forms[] = {hv::CaptionForm::Move, hv::CaptionForm::Open, hv::CaptionForm::Options};

} // namespace

class TestLanguageFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyTableHasEveryValueOnce();
    void everyKeyHasAValue_data();
    void everyKeyHasAValue();
    void timerNamesBeginWithTheirCodes_data();
    void timerNamesBeginWithTheirCodes();
    void japaneseCaptionsReadAsWritten();

private:
    static void addFiles();
};

void TestLanguageFiles::keyTableHasEveryValueOnce()
{
    // Four font values and 165 texts.
    QCOMPARE(hv::languageKeyCount, size_t(169));
    QSet<QString> names;
    int numbers = 0;
    for (const hv::LanguageKeyInfo &key : hv::languageKeys) {
        names.insert(str(key.key).toLower());
        numbers += key.type == hv::LanguageValue::Number;
    }
    QCOMPARE(names.size(), 169);
    QCOMPARE(numbers, 2);
}

void TestLanguageFiles::addFiles()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("English") << QStringLiteral(HV_LANG_DIR "/lang_hv_english.str");
    QTest::newRow("Japanese") << QStringLiteral(HV_LANG_DIR "/lang_hv_japanese.str");
    // What `make run` finds: the copies the build put beside the program.
    QTest::newRow("English beside hv") << QStringLiteral(HV_PROGRAM_DIR "/lang_hv_english.str");
    QTest::newRow("Japanese beside hv") << QStringLiteral(HV_PROGRAM_DIR "/lang_hv_japanese.str");
}

void TestLanguageFiles::everyKeyHasAValue_data()
{
    addFiles();
}

void TestLanguageFiles::everyKeyHasAValue()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const hv::IniDocument file = hv::IniDocument::load(path);

    for (const hv::LanguageKeyInfo &key : hv::languageKeys) {
        const std::optional<QString> value = file.value(str(key.section), str(key.key));
        QVERIFY2(value && !value->isEmpty(), qPrintable(str(key.key)));
        if (key.type == hv::LanguageValue::Number) {
            bool ok = false;
            value->toInt(&ok);
            QVERIFY2(ok, qPrintable(str(key.key)));
        }
    }

    for (const hv::CaptionForm form : forms) {
        for (const hv::CtrlsKey &key : hv::ctrlsKeys(form)) {
            const std::optional<QString> value = file.value(hv::ctrlsSection, key.key);
            // Widths are whole pixels, measured for the file's own texts and fonts.
            if (key.width) {
                bool ok = false;
                QVERIFY2(value && value->toInt(&ok) > 0 && ok, qPrintable(key.key));
            } else {
                QVERIFY2(value && !value->trimmed().isEmpty(), qPrintable(key.key));
            }
        }
    }
}

void TestLanguageFiles::timerNamesBeginWithTheirCodes_data()
{
    addFiles();
}

void TestLanguageFiles::timerNamesBeginWithTheirCodes()
{
    QFETCH(QString, path);
    const hv::IniDocument file = hv::IniDocument::load(path);
    // The time base of a standard timer row is read back from its name's first character.
    const QStringList timeBases{u"2"_s, u"1"_s, u"H"_s, u"W"_s};
    for (int base = 0; base < 4; ++base) {
        const QString key = u"langOptStandardTimerSort"_s + QString::number(base);
        QVERIFY2(file.readString(u"opt", key, {}).startsWith(timeBases[base]), qPrintable(key));
    }
    // An action is read back from the first three characters of its name.
    const QStringList actions{u"00"_s, u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"11"_s, u"12"_s, u"13"_s,
                              u"14"_s, u"21"_s, u"22"_s, u"31"_s, u"32"_s, u"41"_s, u"42"_s};
    for (const QString &code : actions) {
        const QString key = u"langOptAllTimerFormat"_s + code;
        QVERIFY2(file.readString(u"opt", key, {}).startsWith(code + u'-'), qPrintable(key));
    }
}

void TestLanguageFiles::japaneseCaptionsReadAsWritten()
{
    const hv::IniDocument file = hv::IniDocument::load(QStringLiteral(HV_LANG_DIR "/lang_hv_japanese.str"));
    QCOMPARE(file.readString(hv::ctrlsSection, u"tab_tms", {}), u"スケジュール タイマー"_s);
    QCOMPARE(file.readString(hv::ctrlsSection, u"tmr_btnAdd", {}), u"追加 "_s);
    QCOMPARE(file.readString(u"opt", u"langOptAllTimerFormat42", {}), u"42-メッセージの強制表示"_s);
}

QTEST_GUILESS_MAIN(TestLanguageFiles)
#include "tst_languagefiles.moc"
