#pragma once

#include <QtGlobal>

namespace hv {

// Calls `line` with each line of `text`, a QByteArrayView or QStringView, whose lines end in
// CR LF, LF or CR. A last line without an end is still a line; an end at the very end adds
// none. CR and LF never occur inside a code page 932 character, so bytes split as safely as text.
template<class View, class Line>
void forEachLine(View text, Line &&line)
{
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        line(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        line(text.sliced(start));
}

} // namespace hv
