#pragma once

#include "clock/platform/fileicons.h"

#include <QIcon>
#include <QImage>
#include <QList>
#include <QStringList>

namespace hv {

// A built-in picture at size × size with its key colour (bottom-left pixel) transparent.
QImage chipPicture(QStringView name, int size);

// The launcher's icons: each on the blank "chip_icon_nl", by the entry's class for icons.
//
//     ShellFileIcons fileIcons;
//     const QList<QIcon> icons = LauncherIcons(fileIcons).build(launcher.entries());
class LauncherIcons
{
public:
    // Pictures of size × size pixels: 16 for the menus, 32 for the options dialog's preview.
    explicit LauncherIcons(FileIcons &fileIcons, int size = 16);

    // One icon per entry, in entry order.
    QList<QIcon> build(const QStringList &entries);
    // An existing program's or file's desktop icon, the web or mail picture, or the missing-file
    // picture for anything else and whenever the desktop's icon draws nothing.
    QImage picture(const QString &entry);

private:
    QImage onBase(const QImage &picture) const;
    QImage desktopPicture(const QString &path);

    FileIcons &m_fileIcons;
    int m_size;
    QImage m_base; // premultiplied ARGB, the key colour transparent
    QImage m_web;
    QImage m_mail;
    QImage m_missing;
};

} // namespace hv
