/*
 * Tests the two halves of a file dialog's filter. parseFileFilters splits a string of descriptions
 * and patterns separated by bars into FileFilter entries, and FileNameMatcher decides whether a
 * name is listed under such a list of patterns. Each half has its own table of cases.
 */
#include "clock/core/options/filefilter.h"

#include <QTest>

using namespace Qt::StringLiterals;
using hv::FileFilter;

// Makes the vector known to Qt's meta types, through which test data columns are stored and
// fetched.
Q_DECLARE_METATYPE(std::vector<FileFilter>)

class TestFileFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parsesFilterStrings_data();
    void parsesFilterStrings();
    void matchesNames_data();
    void matchesNames();
};

void TestFileFilter::parsesFilterStrings_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<std::vector<FileFilter>>("expected");

    QTest::newRow("launcher") << u"All File (*.*)|*.*|Exe File (*.exe)|*.exe"_s
                              << std::vector<FileFilter>{{u"All File (*.*)"_s, {u"*.*"_s}},
                                                         {u"Exe File (*.exe)"_s, {u"*.exe"_s}}};
    QTest::newRow("skin") << u"Horvane skin file (*.hm1)|*.hm1"_s
                          << std::vector<FileFilter>{{u"Horvane skin file (*.hm1)"_s, {u"*.hm1"_s}}};
    // Semicolons separate the patterns; the space around one is trimmed and the empty parts at the
    // end are dropped.
    QTest::newRow("several patterns") << u"Sound|*.wav; *.mp3;;"_s
                                      << std::vector<FileFilter>{{u"Sound"_s, {u"*.wav"_s, u"*.mp3"_s}}};
    QTest::newRow("empty") << QString() << std::vector<FileFilter>{};
    QTest::newRow("description without patterns")
        << u"Str file (*.str)|*.str|Other"_s
        << std::vector<FileFilter>{{u"Str file (*.str)"_s, {u"*.str"_s}}, {u"Other"_s, {}}};
    // The pattern itself stands in for the missing description.
    QTest::newRow("patterns without description") << u"|*.str"_s
                                                  << std::vector<FileFilter>{{u"*.str"_s, {u"*.str"_s}}};
    // The string holds three pairs: an empty one, Str with its pattern, and another empty one.
    // Only the middle one remains.
    QTest::newRow("empty pairs dropped") << u"||Str|*.str||"_s
                                         << std::vector<FileFilter>{{u"Str"_s, {u"*.str"_s}}};
    QTest::newRow("only bars") << u"|"_s << std::vector<FileFilter>{};
}

void TestFileFilter::parsesFilterStrings()
{
    QFETCH(QString, filter);
    QFETCH(std::vector<FileFilter>, expected);
    QCOMPARE(hv::parseFileFilters(filter), expected);
}

void TestFileFilter::matchesNames_data()
{
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("listed");

    // Taken literally, the pattern would ask for a dot, but it stands for every name.
    QTest::newRow("*.* takes a name without a dot") << QStringList{u"*.*"_s} << u"README"_s << true;
    QTest::newRow("*.* among others") << QStringList{u"*.exe"_s, u"*.*"_s} << u"run"_s << true;
    // An empty list lets every name through, so an entry parsed with a description alone hides
    // nothing.
    QTest::newRow("no patterns") << QStringList{} << u"anything"_s << true;
    QTest::newRow("extension") << QStringList{u"*.hm1"_s} << u"clock.hm1"_s << true;
    QTest::newRow("extension in capitals") << QStringList{u"*.hm1"_s} << u"CLOCK.HM1"_s << true;
    // The pattern has to cover the whole name, so neither a longer ending nor a match in the
    // middle counts.
    QTest::newRow("longer extension") << QStringList{u"*.hm1"_s} << u"clock.hm10"_s << false;
    QTest::newRow("extension inside the name") << QStringList{u"*.exe"_s} << u"tool.exe.txt"_s << false;
    QTest::newRow("second pattern") << QStringList{u"*.wav"_s, u"*.mp3"_s} << u"bell.mp3"_s << true;
    // Each question mark takes one character, here the 0 and the 1.
    QTest::newRow("question mark") << QStringList{u"s??.str"_s} << u"s01.str"_s << true;
}

void TestFileFilter::matchesNames()
{
    QFETCH(QStringList, patterns);
    QFETCH(QString, name);
    QFETCH(bool, listed);
    QCOMPARE(hv::FileNameMatcher(patterns).matches(name), listed);
}

QTEST_GUILESS_MAIN(TestFileFilter)
#include "tst_filefilter.moc"
