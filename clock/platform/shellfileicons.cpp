/*
 * Fetches file icons through one provider kept for reuse.
 */
#include "clock/platform/shellfileicons.h"

#include <QFileIconProvider>
#include <QFileInfo>

namespace hv {

ShellFileIcons::ShellFileIcons() = default;
// Defaulted here, where QFileIconProvider is complete, because unique_ptr must delete it.
ShellFileIcons::~ShellFileIcons() = default;

QIcon ShellFileIcons::icon(const QString &path)
{
    if (!m_provider)
        m_provider = std::make_unique<QFileIconProvider>();
    return m_provider->icon(QFileInfo(path));
}

} // namespace hv
