/*
 * Lets tests drive the editor without real dialogs: an override records its arguments and returns
 * at once. A test sets the answers before the action that asks for them and reads the recorded
 * lists afterwards.
 */
#pragma once

#include "editor/ui/editordesktop.h"

#include <QList>
#include <QStringList>

// Answers the editor's dialogs from queues and keeps what it was asked.
class FakeEditorDesktop : public hv::EditorDesktop
{
public:
    struct Message
    {
        MessageKind kind;
        QString caption;
        QString text;
    };

    // The next answers of the file dialogs; an empty queue cancels.
    QList<std::optional<QString>> openAnswers;
    QList<std::optional<QString>> saveAnswers;
    // Unlike the queued answers this one is not used up; it holds for each question until a test
    // changes it.
    bool confirmAnswer = true;

    QList<hv::FileDialogSpec> fileDialogs;
    QList<Message> messages;
    QStringList questions;
    QList<QUrl> openedUrls;

    std::optional<QString> chooseOpenFile(QWidget *, const hv::FileDialogSpec &spec) override
    {
        // Recorded before the answer is chosen, so a cancelled dialog is on the list as well.
        fileDialogs.append(spec);
        // Answers leave from the front, in the order they were queued. The check for an empty
        // queue comes first because takeFirst needs an element; a queued nullopt also cancels.
        return openAnswers.isEmpty() ? std::nullopt : openAnswers.takeFirst();
    }
    std::optional<QString> chooseSaveFile(QWidget *, const hv::FileDialogSpec &spec) override
    {
        fileDialogs.append(spec);
        return saveAnswers.isEmpty() ? std::nullopt : saveAnswers.takeFirst();
    }
    void showMessage(QWidget *, MessageKind kind, const QString &caption, const QString &text) override
    {
        messages.append({kind, caption, text});
    }
    bool confirm(QWidget *, const QString &caption, const QString &text) override
    {
        // Caption and text are joined as "caption|text", so a test can compare a question as one
        // string.
        questions.append(caption + u'|' + text);
        return confirmAnswer;
    }
    bool openUrl(const QUrl &url) override
    {
        // Nothing is opened; the address is kept and success reported.
        openedUrls.append(url);
        return true;
    }
};
