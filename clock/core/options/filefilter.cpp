/*
 * Turns the chooser's filter string into description and pattern pairs, and tests file names
 * against a pattern list. parseFileFilters cuts the string at '|' and gives the second part of
 * each pair to splitPatterns. FileNameMatcher compiles such a list once, so matches only runs the
 * ready expressions.
 */
#include "clock/core/options/filefilter.h"

#include <algorithm>

namespace hv {

namespace {

QStringList splitPatterns(QStringView part)
{
    QStringList patterns;
    for (QStringView pattern : part.split(u';')) {
        pattern = pattern.trimmed();
        // Skips the gaps in "*.a;;*.b;". A part of nothing but blanks and ';' ends as an empty
        // list, which lists every file.
        if (!pattern.isEmpty())
            patterns.append(pattern.toString());
    }
    return patterns;
}

} // namespace

std::vector<FileFilter> parseFileFilters(QStringView filterString)
{
    std::vector<FileFilter> filters;
    if (filterString.isEmpty())
        return filters;
    const QList<QStringView> parts = filterString.split(u'|');
    // Steps by pairs: "A|*.a|" splits into three parts, and the third, empty and without a
    // partner, is dropped below.
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QStringView description = parts[i];
        const QStringView patternPart = i + 1 < parts.size() ? parts[i + 1] : QStringView();
        if (description.trimmed().isEmpty() && patternPart.trimmed().isEmpty())
            continue;
        const QString shown = description.trimmed().isEmpty() ? patternPart.toString() : description.toString();
        filters.push_back({shown, splitPatterns(patternPart)});
    }
    return filters;
}

FileNameMatcher::FileNameMatcher(const QStringList &patterns)
{
    // The platform's wildcards would leave out a name without a dot for "*.*".
    m_everyFile = patterns.isEmpty()
                  || std::any_of(patterns.begin(), patterns.end(), [](const QString &p) { return p == u"*.*" || p == u"*"; });
    if (m_everyFile)
        return;
    m_expressions.reserve(size_t(patterns.size()));
    for (const QString &pattern : patterns) {
        // The converted expression is anchored at both ends, so "*.str" does not accept
        // "a.str.bak".
        m_expressions.emplace_back(QRegularExpression::wildcardToRegularExpression(pattern),
                                   QRegularExpression::CaseInsensitiveOption);
    }
}

bool FileNameMatcher::matches(const QString &fileName) const
{
    if (m_everyFile)
        return true;
    return std::any_of(m_expressions.begin(), m_expressions.end(),
                       [&](const QRegularExpression &e) { return e.match(fileName).hasMatch(); });
}

} // namespace hv
