/*
 * Turns INI bytes into sections of lines and back, holding the decoded text of each line beside
 * the bytes it came from. Lookups and writes work on the text; toBytes prefers the stored bytes,
 * so only lines that were changed or added are encoded anew. A document from load also remembers
 * its path and bytes, which save compares before writing. Writes change memory only, until save is
 * called.
 */
#include "common/inidocument.h"

#include "common/atomicfile.h"
#include "common/filetext.h"
#include "common/linefile.h"
#include "common/saferead.h"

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
    // Takes the lines before the first header, so back() is valid from the start; having no
    // header, it is skipped by lookups by name.
    doc.m_sections.push_back(Section{{}, false, {}, {}, {}});
    StoredLines stored = splitStoredLines(bytes);
    doc.m_byteOrderMark = stored.byteOrderMark;
    for (QByteArray &line : stored.lines) {
        const QString text = decodeLegacyText(line);
        const QStringView trimmed = QStringView(text).trimmed();
        if (trimmed.startsWith(u'[')) {
            const qsizetype close = trimmed.indexOf(u']');
            // An unclosed bracket falls through: "[a=1" becomes a key line named "[a".
            if (close > 0) {
                doc.m_sections.push_back(
                    Section{trimmed.mid(1, close - 1).trimmed().toString(), true, text, std::move(line), {}});
                continue;
            }
        }
        const qsizetype eq = text.indexOf(u'=');
        // Spaces around the name are dropped, those after the sign kept: "a = b" gives key "a" and
        // value " b". "=b" has no name and stays a raw line.
        if (eq > 0 && !trimmed.startsWith(u';')) {
            const QString key = QStringView(text).left(eq).trimmed().toString();
            if (!key.isEmpty()) {
                doc.m_sections.back().lines.push_back(Line{key, text.mid(eq + 1), {}, std::move(line)});
                continue;
            }
        }
        doc.m_sections.back().lines.push_back(Line{{}, {}, text, std::move(line)});
    }
    return doc;
}

IniDocument IniDocument::load(const QString &path, qint64 maxBytes)
{
    const SafeRead read = readFileSafely(path, maxBytes);
    IniDocument doc = parse(read.bytes);
    doc.m_loadedFrom = path;
    doc.m_loadedBytes = read.bytes;
    return doc;
}

QByteArray IniDocument::toBytes() const
{
    QByteArray out;
    auto append = [&out](const QByteArray &stored, const QString &text) {
        // Null marks a line as new or rewritten; it goes out as UTF-8 even where its neighbours
        // keep code page 932 bytes.
        out += stored.isNull() ? text.toUtf8() : stored;
        out += "\r\n";
    };
    for (const Section &section : m_sections) {
        if (section.hasHeader)
            append(section.storedHeader, section.header);
        for (const Line &line : section.lines)
            append(line.stored, line.key.isEmpty() ? line.raw : line.key + u'=' + line.value);
    }
    if (m_byteOrderMark && !out.isEmpty())
        out.prepend("\xEF\xBB\xBF");
    return out;
}

bool IniDocument::save(const QString &path, QString *error) const
{
    const QByteArray bytes = toBytes();
    // A missing file loads as empty bytes, so saving the still empty document creates no file. A
    // document from parse has no path here and skips this test.
    if (!m_loadedFrom.isNull() && path == m_loadedFrom && bytes == m_loadedBytes)
        return true;
    return writeFileAtomically(path, bytes, error);
}

qsizetype IniDocument::indexOfSection(QStringView name) const
{
    for (size_t i = 0; i < m_sections.size(); ++i) {
        if (m_sections[i].hasHeader && sameName(m_sections[i].name, name))
            return qsizetype(i);
    }
    return -1;
}

// The reference lasts only until the next section is added, since that can move the vector's
// elements.
IniDocument::Section &IniDocument::sectionForWrite(QStringView name)
{
    if (const qsizetype i = indexOfSection(name); i >= 0)
        return m_sections[size_t(i)];
    const QString sectionName = singleLine(name.toString());
    m_sections.push_back(Section{sectionName, true, u'[' + sectionName + u']', {}, {}});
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
            const QString v = singleLine(value);
            if (line.value == v)
                return; // unchanged: the line keeps its stored bytes
            // The caller's spelling replaces the stored one: a new value for "size" over "Size=1"
            // changes the name's case too.
            line.key = k;
            line.value = v;
            line.stored = QByteArray();
            return;
        }
    }
    // New keys go after the last key line, so trailing blank lines stay between sections.
    auto pos = s.lines.end();
    // Only blank lines are stepped over: after "a=1", ";note" and a blank, the new key lands
    // between the note and the blank.
    while (pos != s.lines.begin() && std::prev(pos)->key.isEmpty() && std::prev(pos)->raw.trimmed().isEmpty())
        --pos;
    s.lines.insert(pos, Line{k, singleLine(value), {}, {}});
}

// The fallback is picked to differ from value, so an absent or unreadable number cannot pass for
// unchanged: writing 0 over a missing key reads 1 and goes on to write.
void IniDocument::writeInt(QStringView section, QStringView key, int value)
{
    // " 1" reads as 1: a number written unchanged keeps the way it was written.
    if (readInt(section, key, value == 0 ? 1 : 0) == value)
        return;
    writeString(section, key, QString::number(value));
}

bool IniDocument::hasSection(QStringView section) const
{
    return indexOfSection(section) >= 0;
}

} // namespace hv
