#pragma once

#include <QObject>

namespace hv {

// One clock owns a data folder at a time: two clocks would each keep the settings and lists in
// memory and overwrite each other's changes as they end. A later start on the folder asks the
// owner to come to the front instead.
class InstanceGuard : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        Owner,      // this program owns the folder now
        HandedOver, // the owner was asked to come to the front
        Unanswered, // the folder has an owner that could not be reached
        Failed,     // no lock can be made there (a missing or read-only folder)
    };
    Q_ENUM(Claim)

    using QObject::QObject;

    // Called once, before anything of the folder is read.
    virtual Claim claim() = 0;

Q_SIGNALS:
    // A later start on the folder asked the owner to show itself.
    void frontRequested();
};

} // namespace hv
