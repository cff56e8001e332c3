/*
 * Answers the packer's and unpacker's requests with modal Qt dialogs, each call blocking until the
 * user closes the dialog. The calls share only the archive filter, used for both saving and
 * opening, and keep nothing between them.
 */
#include "archive/ui/archivedialogs.h"

#include <QFileDialog>
#include <QMessageBox>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

const QString archiveFilter = u"Horvane Skin Compress(Main) (*.hvm)"_s;

QMessageBox::Icon boxIcon(ArchiveMessage::Icon icon)
{
    switch (icon) {
    case ArchiveMessage::Icon::Information:
        return QMessageBox::Information;
    case ArchiveMessage::Icon::Warning:
        return QMessageBox::Warning;
    case ArchiveMessage::Icon::Critical:
        return QMessageBox::Critical;
    // None leaves the switch and gets NoIcon below.
    case ArchiveMessage::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QStringList QtArchiveDialogs::chooseSkinFiles(QWidget *parent)
{
    return QFileDialog::getOpenFileNames(parent, {}, {}, u"Horvane Skin(Main) (*.hm1)"_s);
}

QString QtArchiveDialogs::chooseSaveFile(QWidget *parent)
{
    // Built by hand because the static getSaveFileName has no parameter for a default suffix. With
    // it, a name typed as "skins" comes back as "skins.hvm".
    QFileDialog dialog(parent, {}, {}, archiveFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(u"hvm"_s);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtArchiveDialogs::chooseArchive(QWidget *parent)
{
    return QFileDialog::getOpenFileName(parent, {}, {}, archiveFilter);
}

QString QtArchiveDialogs::chooseFolder(QWidget *parent, const QString &title)
{
    return QFileDialog::getExistingDirectory(parent, title);
}

void QtArchiveDialogs::showMessage(QWidget *parent, const ArchiveMessage &message)
{
    // The box lives on the stack, so it is gone before its parent could delete it.
    QMessageBox box(boxIcon(message.icon), message.caption, message.text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace hv
