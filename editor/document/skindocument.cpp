/*
 * Gives a new document its starting values, works out the folder for relative paths, clamps edit
 * text and finds a picture path by its place in file order. Resetting assigns a freshly
 * constructed set of fields, so the constructor is the one place where starting values are set.
 * Both picturePath overloads share a single lookup.
 */
#include "editor/document/skindocument.h"

#include "common/editclamp.h"
#include "skin/file/skinpicturegroups.h"

#include <QDir>
#include <QFileInfo>
#include <QByteArrayList>

#include <span>
#include <utility>

namespace hv {

namespace {

// A style string: the same group once per hand, joined by "_".
QByteArray styleDefault(const QByteArray &group, int groups)
{
    QByteArrayList parts;
    for (int i = 0; i < groups; ++i)
        parts.append(group);
    return parts.join('_');
}

} // namespace

SkinDocumentFields::SkinDocumentFields()
{
    for (auto *set : {&digitWidth, &slashWidth, &colonWidth, &weekWidth, &symbolWidth, &digitHeight, &stringHeight})
        set->fill(2);
    // Six groups of 11 characters and five separators make 71 bytes per string.
    needleStyle.fill(styleDefault("01101010101", 6)); // needle and root of each hand
    centreStyle.fill(styleDefault("0101", 3));
    chipStyle.fill(styleDefault("0110010101", 3));
    pictureStyle.fill(styleDefault("0100101", 3));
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
    // Casting const away is sound here because fields was passed in as non-const.
    return const_cast<QString &>(picturePath(std::as_const(fields), entry));
}

const QString &picturePath(const SkinDocumentFields &fields, int entry)
{
    Q_ASSERT(entry >= 0 && entry < skinFilePictureCount);
    // The path arrays in the order of the file's picture groups.
    const std::array<std::span<const QString>, skinPictureGroups.size()> groups{
        fields.backgroundPath, fields.digitImagePath, fields.stringImagePath, fields.handImagePath,
        fields.buttonImagePath};
    const SkinPictureSlotIndex at = skinPictureSlotIndex(entry);
    // The offset is valid only while each path array is as long as its file group, in the same
    // order.
    Q_ASSERT(groups[size_t(at.group)].size() == size_t(skinPictureGroups[size_t(at.group)].count));
    return groups[size_t(at.group)][size_t(at.offset)];
}

void resetDocument(SkinDocument &document)
{
    document.fields = SkinDocumentFields();
}

} // namespace hv
