#pragma once

#include "clock/platform/fileicons.h"

#include <memory>

class QFileIconProvider;

namespace hv {

// The desktop's icons through QFileIconProvider; works on the UI thread only. The provider is
// made at the first question: an idle clock reads no icons.
class ShellFileIcons final : public FileIcons
{
public:
    ShellFileIcons();
    ~ShellFileIcons() override;

    QIcon icon(const QString &path) override;

private:
    std::unique_ptr<QFileIconProvider> m_provider;
};

} // namespace hv
