#include "common/inidocument.h"

#include "common/atomicfile.h"
#include "common/filetext.h"
#include "common/linefile.h"

#include <QFile>

namespace hv {

namespace {

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A value containing a line break would split into a second, forged key line.
QString singleLine(const QString &value)
{
    QString v = value;
    v.replace(u'\r', u' ');
    v.replace(u'\n', u' ');
    return v;
}

} // namespace

IniDocument IniDocument::parse(const QByteArray &bytes)
{
    IniDocument doc;
    doc.m_sections.push_back(Section{{}, false, {}, {}});
    for (const QString &text : parseLines(bytes)) {
        const QStringView trimmed = QStringView(text).trimmed();
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            if (close > 0) {
                doc.m_sections.push_back(
                    Section{trimmed.mid(1, close - 1).trimmed().toString(), true, text, {}});
                continue;
            }
        }
        const qsizetype eq = text.indexOf(u'=');
        if (eq > 0 && !trimmed.startsWith(u';')) {
            const QString key = QStringView(text).left(eq).trimmed().toString();
            if (!key.isEmpty()) {
                doc.m_sections.back().lines.push_back(Line{key, text.mid(eq + 1), {}});
                continue;
            }
        }
        doc.m_sections.back().lines.push_back(Line{{}, {}, text});
    }
    return doc;
}

IniDocument IniDocument::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return parse({});
    return parse(file.readAll());
}

QByteArray IniDocument::toBytes() const
{
    QStringList out;
    for (const Section &section : m_sections) {
        if (section.hasHeader)
            out.append(section.header);
        for (const Line &line : section.lines)
            out.append(line.key.isEmpty() ? line.raw : line.key + u'=' + line.value);
    }
    return serializeLines(out);
}

bool IniDocument::save(const QString &path, QString *error) const
{
    return writeFileAtomically(path, toBytes(), error);
}

qsizetype IniDocument::indexOfSection(QStringView name) const
{
    for (size_t i = 0; i < m_sections.size(); ++i) {
        if (m_sections[i].hasHeader && sameName(m_sections[i].name, name))
            return qsizetype(i);
    }
    return -1;
}

IniDocument::Section &IniDocument::sectionForWrite(QStringView name)
{
    if (const qsizetype i = indexOfSection(name); i >= 0)
        return m_sections[size_t(i)];
    const QString sectionName = singleLine(name.toString());
    m_sections.push_back(Section{sectionName, true, u'[' + sectionName + u']', {}});
    return m_sections.back();
}

std::optional<QString> IniDocument::value(QStringView section, QStringView key) const
{
    const qsizetype i = indexOfSection(section);
    if (i < 0)
        return std::nullopt;
    for (const Line &line : m_sections[size_t(i)].lines) {
        if (!line.key.isEmpty() && sameName(line.key, key))
            return line.value;
    }
    return std::nullopt;
}

QString IniDocument::readString(QStringView section, QStringView key, const QString &fallback) const
{
    return value(section, key).value_or(fallback);
}

int IniDocument::readInt(QStringView section, QStringView key, int fallback) const
{
    const std::optional<QString> text = value(section, key);
    if (!text)
        return fallback;
    bool ok = false;
    const int v = text->toInt(&ok, 10);
    return ok ? v : fallback;
}

void IniDocument::writeString(QStringView section, QStringView key, const QString &value)
{
    Section &s = sectionForWrite(section);
    const QString k = singleLine(key.toString());
    for (Line &line : s.lines) {
        if (!line.key.isEmpty() && sameName(line.key, k)) {
            line.key = k;
            line.value = singleLine(value);
            return;
        }
    }
    // New keys go after the last key line, so trailing blank lines stay between sections.
    auto pos = s.lines.end();
    while (pos != s.lines.begin() && std::prev(pos)->key.isEmpty() && std::prev(pos)->raw.trimmed().isEmpty())
        --pos;
    s.lines.insert(pos, Line{k, singleLine(value), {}});
}

void IniDocument::writeInt(QStringView section, QStringView key, int value)
{
    writeString(section, key, QString::number(value));
}

bool IniDocument::hasSection(QStringView section) const
{
    return indexOfSection(section) >= 0;
}

} // namespace hv
