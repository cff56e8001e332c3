#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace hv {

// One entry of the file chooser's filter box: what it shows and the name patterns it lists.
struct FileFilter
{
    QString description;
    QStringList patterns; // "*.hm1", "*.*", ...; empty lists every file

    bool operator==(const FileFilter &) const = default;
};

// Reads the filter string the pages hand the chooser, descriptions and patterns alternating and
// separated by '|': "Str file (*.str)|*.str". A pattern part holds one or more patterns separated
// by ';'. Broken strings still give something to show: an empty string gives no filters, a last
// description without its pattern part lists every file, a pair without a description is shown
// by its pattern part, and a pair that is empty on both sides is dropped.
std::vector<FileFilter> parseFileFilters(QStringView filterString);

// Decides which names a filter lists. Case does not matter (a skin "CLOCK.HM1" is a skin), and
// "*.*" lists every file, also one without a dot in its name.
class FileNameMatcher
{
public:
    explicit FileNameMatcher(const QStringList &patterns);

    bool matches(const QString &fileName) const;

private:
    bool m_everyFile = false;
    std::vector<QRegularExpression> m_expressions;
};

} // namespace hv
