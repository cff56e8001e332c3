#pragma once

#include "archive/format/archiveresult.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace hv {

// The modal dialogs of the packer and the unpacker, behind one door so that tests answer them.
class ArchiveDialogs
{
public:
    virtual ~ArchiveDialogs() = default;
    // Each returns what the user confirmed; empty when the dialog was cancelled.
    virtual QStringList chooseSkinFiles(QWidget *parent) = 0;
    virtual QString chooseSaveFile(QWidget *parent) = 0;
    virtual QString chooseArchive(QWidget *parent) = 0;
    virtual QString chooseFolder(QWidget *parent, const QString &title) = 0;
    virtual void showMessage(QWidget *parent, const ArchiveMessage &message) = 0;
};

// Qt's file dialogs and message boxes.
class QtArchiveDialogs : public ArchiveDialogs
{
public:
    QStringList chooseSkinFiles(QWidget *parent) override;
    QString chooseSaveFile(QWidget *parent) override;
    QString chooseArchive(QWidget *parent) override;
    QString chooseFolder(QWidget *parent, const QString &title) override;
    void showMessage(QWidget *parent, const ArchiveMessage &message) override;
};

} // namespace hv
