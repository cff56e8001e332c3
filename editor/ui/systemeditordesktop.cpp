/*
 * Puts the editor's file choices, messages, questions and links on screen through Qt. Both
 * choosers go through one helper that runs a modal QFileDialog and differ only in the accept mode.
 * The remaining calls forward to QMessageBox and QDesktopServices, and the class keeps no state
 * between calls.
 */
#include "editor/ui/systemeditordesktop.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace hv {

namespace {

std::optional<QString> runFileDialog(QWidget *parent, const FileDialogSpec &spec, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    // A save may name a new file, and so may an open whose spec sets anyName; any other open
    // accepts only a file that exists.
    dialog.setFileMode(mode == QFileDialog::AcceptSave || spec.anyName ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Replacing a file is what both commands are for; the editor never asks first.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(spec.filter);
    dialog.setDefaultSuffix(spec.defaultSuffix);
    // A name of wildcards only filters the list; it is no name to offer.
    if (!spec.fileName.contains(u'*'))
        dialog.selectFile(spec.fileName);
    // Cancelling gives nullopt rather than an empty string. The list is tested too, since
    // constFirst() needs at least one entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> SystemEditorDesktop::chooseOpenFile(QWidget *parent, const FileDialogSpec &spec)
{
    return runFileDialog(parent, spec, QFileDialog::AcceptOpen);
}

std::optional<QString> SystemEditorDesktop::chooseSaveFile(QWidget *parent, const FileDialogSpec &spec)
{
    return runFileDialog(parent, spec, QFileDialog::AcceptSave);
}

void SystemEditorDesktop::showMessage(QWidget *parent, MessageKind kind, const QString &caption, const QString &text)
{
    if (kind == MessageKind::Error)
        QMessageBox::warning(parent, caption, text, QMessageBox::Ok);
    else
        QMessageBox::information(parent, caption, text, QMessageBox::Ok);
}

bool SystemEditorDesktop::confirm(QWidget *parent, const QString &caption, const QString &text)
{
    // Enter answers OK, the default button; Escape counts as Cancel and gives false.
    return QMessageBox::question(parent, caption, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
        == QMessageBox::Ok;
}

bool SystemEditorDesktop::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace hv
