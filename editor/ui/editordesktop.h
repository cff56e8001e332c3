#pragma once

#include <QString>
#include <QUrl>

#include <optional>

class QWidget;

namespace hv {

// How a file dialog is prepared: the suffix added to a bare name, the name it starts with and
// its filter in Qt's form ("Name (*.ext)").
struct FileDialogSpec
{
    QString defaultSuffix;
    QString fileName;
    QString filter;
    // An open dialog that takes any typed name: a bitmap path is the author's to give, whether
    // or not the file is there yet.
    bool anyName = false;
};

inline const FileDialogSpec workFileDialog{QStringLiteral("hs1"), QStringLiteral("*.hs1"),
                                          QStringLiteral("Horvane Skin(一時保存) Ver1 (*.hs1)")};
inline const FileDialogSpec skinFileDialog{QStringLiteral("hm1"), QStringLiteral("*.hm1"),
                                          QStringLiteral("Horvane Skin(Main) Ver1 (*.hm1)")};
inline const FileDialogSpec bitmapFileDialog{QString(), QStringLiteral("*.bmp"), QStringLiteral("Bitmapファイル (*.bmp)"),
                                            true};

// What the editor asks of the desktop: file dialogs, message boxes and the shell. Tests answer
// through a fake; the program uses Qt's dialogs and QDesktopServices.
class EditorDesktop
{
public:
    virtual ~EditorDesktop() = default;

    // The chosen path; nothing when the dialog was cancelled. Neither asks before replacing.
    virtual std::optional<QString> chooseOpenFile(QWidget *parent, const FileDialogSpec &spec) = 0;
    virtual std::optional<QString> chooseSaveFile(QWidget *parent, const FileDialogSpec &spec) = 0;
    enum class MessageKind { Information, Error };
    // A message box with an OK button.
    virtual void showMessage(QWidget *parent, MessageKind kind, const QString &caption, const QString &text) = 0;
    // A question with OK and Cancel; true for OK.
    virtual bool confirm(QWidget *parent, const QString &caption, const QString &text) = 0;
    // Hands a document or web address to the desktop; false when nothing took it.
    virtual bool openUrl(const QUrl &url) = 0;
};

} // namespace hv
