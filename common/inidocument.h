#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace hv {

// The largest settings or language file the programs read.
inline constexpr qint64 iniFileMaxBytes = qint64(4) << 20;

// An INI file kept line by line so that writing one key leaves every other line as it was, to
// the byte: a line whose value did not change is written back as it was stored, whatever its
// encoding. Section and key names match without regard to case; values are stored exactly as
// written (no quotes, no trimming). Keys that are new to a section are appended in the order
// written.
class IniDocument
{
public:
    static IniDocument parse(const QByteArray &bytes);
    // A missing, special, oversized or unreadable file is an empty document.
    static IniDocument load(const QString &path, qint64 maxBytes = iniFileMaxBytes);

    QByteArray toBytes() const;
    // A document saved to the file it was loaded from is written only when its content changed.
    bool save(const QString &path, QString *error = nullptr) const;

    std::optional<QString> value(QStringView section, QStringView key) const;
    QString readString(QStringView section, QStringView key, const QString &fallback) const;
    // A value that is absent or does not parse as a 32-bit decimal integer reads as fallback.
    int readInt(QStringView section, QStringView key, int fallback) const;

    void writeString(QStringView section, QStringView key, const QString &value);
    void writeInt(QStringView section, QStringView key, int value);

    bool hasSection(QStringView section) const;

private:
    struct Line
    {
        QString key;   // empty for lines that are not key lines
        QString value; // for key lines
        QString raw;   // for other lines (comments, blanks), kept verbatim
        QByteArray stored; // the line's bytes as read; null once the line is written to
    };
    struct Section
    {
        QString name;
        bool hasHeader = true; // false only for lines before the first header
        QString header;        // the header line as read
        QByteArray storedHeader;
        std::vector<Line> lines;
    };

    // Index into m_sections, or -1. Duplicate sections: the first one counts.
    qsizetype indexOfSection(QStringView name) const;
    Section &sectionForWrite(QStringView name);

    std::vector<Section> m_sections;
    bool m_byteOrderMark = false;
    QString m_loadedFrom;
    QByteArray m_loadedBytes;
};

} // namespace hv
