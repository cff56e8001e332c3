#pragma once

#include <QString>

namespace hv {

// Tells the user of a failure they must know about (a setting that could not be saved). The
// text may quote paths and system messages: it is shown as it is, never as markup.
class Notifier
{
public:
    virtual ~Notifier() = default;
    virtual void notifyFailure(const QString &caption, const QString &text) = 0;
};

} // namespace hv
