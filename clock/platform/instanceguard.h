#pragma once

#include <QObject>

namespace hv {

// One clock owns a data folder at a time: two clocks would each keep the settings and lists in
// memory and overwrite each other's changes as they end. A later start on the folder asks the
// owner to come to the front instead, or to show the skin file it was started with.
class InstanceGuard : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        Owner,      // this program owns the folder now
        HandedOver, // the owner was asked to come to the front (and to show the skin file)
        Unanswered, // the folder has an owner that could not be reached
        Failed,     // no lock can be made there (a missing or read-only folder)
    };
    Q_ENUM(Claim)

    using QObject::QObject;

    // Called once, before anything of the folder is read. `skinFile`, an absolute path, is what
    // the owner is asked to show when there is one; empty: only to come to the front.
    virtual Claim claim(const QString &skinFile = {}) = 0;

Q_SIGNALS:
    // A later start on the folder asked the owner to show itself.
    void frontRequested();
    // A later start asked the owner to show this skin file (an absolute path to a regular file
    // when asked) and come to the front.
    void skinRequested(const QString &path);
};

} // namespace hv
