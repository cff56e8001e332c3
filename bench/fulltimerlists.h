#pragma once

// Full timer lists as the clock's list files hold them: 10,000 records each, with texts of usual
// length, for the benchmarks of the engine and of the options dialog's pages.

#include <QString>
#include <QStringList>

namespace hv::bench {

inline QString two(int value)
{
    return QString::number(value).rightJustified(2, u'0');
}

// Full lists whose records do not fire at 03:17 and 03:18, with texts of usual length.
inline QStringList standardLines()
{
    QStringList lines;
    for (int i = 0; i < 10'000; ++i)
        lines.append(QStringLiteral("0111110_1_%1_%2_%3_0_01_01_0022_0065_0010_/home/user/wake_up.wavtime_to_go")
                         .arg(two(5 + i % 19), two(i % 60), two(i / 60 % 60)));
    return lines;
}

inline QStringList periodicalLines()
{
    QStringList lines;
    for (int i = 0; i < 10'000; ++i)
        lines.append(QStringLiteral("1111111_1_%1_00_23_%2_%3_00_01_0000_0049_0009_時報です_時報です")
                         .arg(two(5 + i % 10), two(i % 60), QString::number(1 + i % 120).rightJustified(4, u'0')));
    return lines;
}

inline QStringList scheduleLines()
{
    QStringList lines;
    for (int i = 0; i < 10'000; ++i)
        lines.append(QStringLiteral("1_1_2027_%1_%2_%3_30_00_31_01_0023_0069_0008_https://example.org/a_bパーティー_開始")
                         .arg(two(1 + i % 12), two(1 + i % 28), two(i % 24)));
    return lines;
}

} // namespace hv::bench
