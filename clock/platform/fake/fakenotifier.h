#pragma once

#include "clock/platform/notifier.h"

#include <QStringList>

namespace hv {

// Keeps every notice instead of showing it.
class FakeNotifier final : public Notifier
{
public:
    void notifyFailure(const QString &, const QString &text) override { failures.append(text); }

    QStringList failures;
};

} // namespace hv
