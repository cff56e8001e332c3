/*
 * Draws an icon for each launcher entry. The constructor prepares the base and the web, mail and
 * missing-file pictures once, at one size; picture() then classes an entry and paints either one
 * of these or the desktop's own icon over a copy of the base. When the desktop yields nothing to
 * paint, desktopPicture() falls back on the missing-file picture.
 */
#include "clock/ui/launchericons.h"

#include "clock/core/launcher/launcherclass.h"
#include "skin/model/defaultskin.h"
#include "skin/render/blit.h"

#include <QFileInfo>
#include <QPainter>
#include <QPixmap>

namespace hv {

// The key goes first so that smooth scaling blends edges with transparency, not with magenta.
QImage chipPicture(QStringView name, int size)
{
    const QImage picture = builtinPicture(name);
    if (picture.isNull())
        return {};
    return keyColourTransparent(picture, cellKeyColour(picture, picture.rect()))
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

LauncherIcons::LauncherIcons(FileIcons &fileIcons, int size)
    : m_fileIcons(fileIcons)
    , m_size(size)
    , m_base(chipPicture(u"chip_icon_nl", size))
    , m_web(chipPicture(u"chip_Http_nl", size))
    , m_mail(chipPicture(u"chip_Mail_nl", size))
    , m_missing(chipPicture(u"chip_exe_nl", size))
{
    // The other pictures are painted onto copies of this one, and a null image cannot be painted
    // on; a clear square of the same size keeps them visible without the built-in base.
    if (m_base.isNull()) {
        m_base = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
        m_base.fill(Qt::transparent);
    }
}

QList<QIcon> LauncherIcons::build(const QStringList &entries)
{
    QList<QIcon> icons;
    icons.reserve(entries.size());
    for (const QString &entry : entries)
        icons.append(QIcon(QPixmap::fromImage(picture(entry))));
    return icons;
}

QImage LauncherIcons::picture(const QString &entry)
{
    const FileFacts facts = fileFacts(entry);
    switch (iconClass(entry, facts)) {
    case LauncherClass::Program:
        return desktopPicture(entry);
    case LauncherClass::Web:
        return onBase(m_web);
    case LauncherClass::Mail:
        return onBase(m_mail);
    case LauncherClass::Other:
        break;
    }
    return facts.exists ? desktopPicture(entry) : onBase(m_missing);
}

QImage LauncherIcons::onBase(const QImage &picture) const
{
    // The copy shares its pixels with m_base until the painter first writes, so the base itself
    // stays blank for the next entry.
    QImage image = m_base;
    if (!picture.isNull()) {
        QPainter painter(&image);
        painter.drawImage(0, 0, picture);
    }
    return image;
}

QImage LauncherIcons::desktopPicture(const QString &path)
{
    const QIcon icon = m_fileIcons.icon(path);
    if (icon.isNull())
        return onBase(m_missing);
    // Starting from the base lets the comparison below tell whether the icon painted anything; the
    // inner scope ends the painter before that.
    QImage image = m_base;
    {
        QPainter painter(&image);
        icon.paint(&painter, image.rect());
    }
    // An icon whose theme file is gone paints nothing.
    return image == m_base ? onBase(m_missing) : image;
}

} // namespace hv
