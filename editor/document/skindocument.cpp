#include "editor/document/skindocument.h"

#include "common/editclamp.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <span>
#include <utility>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// A style string: the same group once per hand, joined by "_".
QString styleDefault(const QString &group, int groups)
{
    QStringList parts;
    for (int i = 0; i < groups; ++i)
        parts.append(group);
    return parts.join(u'_');
}

} // namespace

SkinDocumentFields::SkinDocumentFields()
{
    needleStyle.fill(styleDefault(u"01101010101"_s, 6)); // needle and root of each hand
    centreStyle.fill(styleDefault(u"0101"_s, 3));
    chipStyle.fill(styleDefault(u"0110010101"_s, 3));
    pictureStyle.fill(styleDefault(u"0100101"_s, 3));
    // Black outlines, white fills.
    needleBrush.fill(255);
    centreBrush.fill(255);
    chipBrush.fill(255);
}

QString SkinDocument::baseFolder() const
{
    if (workFilePath.isEmpty())
        return QDir::currentPath();
    return QFileInfo(workFilePath).absolutePath();
}

int SkinDocument::clampEdit(QStringView text) const
{
    return clampEditValue(text, clampMin, clampMax);
}

QString &picturePath(SkinDocumentFields &fields, int entry)
{
    return const_cast<QString &>(picturePath(std::as_const(fields), entry));
}

const QString &picturePath(const SkinDocumentFields &fields, int entry)
{
    Q_ASSERT(entry >= 0 && entry < documentPictureCount);
    for (const auto group : {std::span<const QString>(fields.backgroundPath), std::span<const QString>(fields.digitImagePath),
                             std::span<const QString>(fields.stringImagePath), std::span<const QString>(fields.handImagePath),
                             std::span<const QString>(fields.buttonImagePath)}) {
        if (entry < int(group.size()))
            return group[entry];
        entry -= int(group.size());
    }
    Q_UNREACHABLE();
}

void resetDocument(SkinDocument &document)
{
    document.fields = SkinDocumentFields();
}

} // namespace hv
