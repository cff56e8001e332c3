#pragma once

#include "archive/ui/archivedialogs.h"

#include <QList>

// Answers the dialogs with prepared values and records every message instead of blocking.
class FakeArchiveDialogs : public hv::ArchiveDialogs
{
public:
    QStringList skinFiles;
    QString saveFile;
    QString archive;
    QString folder;
    int saveDialogs = 0;
    QList<hv::ArchiveMessage> messages;

    QStringList chooseSkinFiles(QWidget *) override { return skinFiles; }
    QString chooseSaveFile(QWidget *) override
    {
        ++saveDialogs;
        return saveFile;
    }
    QString chooseArchive(QWidget *) override { return archive; }
    QString chooseFolder(QWidget *, const QString &) override { return folder; }
    void showMessage(QWidget *, const hv::ArchiveMessage &message) override { messages << message; }

    // The texts shown so far, and forgets them.
    QStringList takeTexts()
    {
        QStringList texts;
        for (const hv::ArchiveMessage &message : std::as_const(messages))
            texts << message.text;
        messages.clear();
        return texts;
    }
};
