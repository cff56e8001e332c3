/*
 * Declares the EditorDesktop that talks to the real desktop, for callers that hold only the
 * interface. It has no data members, and its choosers return nullopt when the user picks no file.
 */
#pragma once

#include "editor/ui/editordesktop.h"

namespace hv {

// Qt's file dialogs and message boxes, and QDesktopServices.
class SystemEditorDesktop : public EditorDesktop
{
public:
    std::optional<QString> chooseOpenFile(QWidget *parent, const FileDialogSpec &spec) override;
    std::optional<QString> chooseSaveFile(QWidget *parent, const FileDialogSpec &spec) override;
    void showMessage(QWidget *parent, MessageKind kind, const QString &caption, const QString &text) override;
    bool confirm(QWidget *parent, const QString &caption, const QString &text) override;
    bool openUrl(const QUrl &url) override;
};

} // namespace hv
