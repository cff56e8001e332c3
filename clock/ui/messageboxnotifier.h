#pragma once

#include "clock/platform/notifier.h"

namespace hv {

// A modal message box with the critical icon.
class MessageBoxNotifier final : public Notifier
{
public:
    void notifyFailure(const QString &caption, const QString &text) override;
};

} // namespace hv
