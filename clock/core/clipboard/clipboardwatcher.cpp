/*
 * Ties the system clipboard to the in-memory history and its files: each change signal feeds the
 * history, and menu commands send entries back.
 */
#include "clock/core/clipboard/clipboardwatcher.h"

#include "clock/core/clipboard/clipmenuitems.h"
#include "clock/core/settings/settings.h"
#include "clock/platform/clipboard.h"

using namespace Qt::StringLiterals;

namespace hv {

ClipboardWatcher::ClipboardWatcher(Clipboard &clipboard, const Settings &settings, QString dataDir)
    : m_clipboard(clipboard)
    , m_settings(settings)
    , m_store(std::move(dataDir))
{
    // The context object is the last member, so it is destroyed first and cuts the connection
    // before the history goes away.
    QObject::connect(&m_clipboard, &Clipboard::changed, &m_connections,
                     [this] { m_history.record(m_clipboard, m_settings); });
}

void ClipboardWatcher::load()
{
    m_store.load(m_history, m_settings);
}

FileFailures ClipboardWatcher::save()
{
    return m_store.save(m_history, m_settings);
}

std::vector<MenuItem> ClipboardWatcher::textItems() const
{
    return clipTextItems(m_history, m_settings);
}

std::vector<MenuItem> ClipboardWatcher::pictureItems() const
{
    return clipPictureItems(m_history, m_settings);
}

void ClipboardWatcher::menuCommand(const MenuItem &item)
{
    switch (item.command) {
    // Index 0 is rank 1, the newest; an index without an entry changes nothing.
    case MenuCommand::ClipEntry:
        m_history.putBackText(item.index, m_clipboard);
        break;
    case MenuCommand::ClipPicture:
        m_history.putBackPicture(item.index, m_clipboard);
        break;
    case MenuCommand::ClipClear:
        m_clipboard.clear();
        break;
    default:
        break;
    }
}

void ClipboardWatcher::compact(int count, int pictureSize)
{
    // Memory only: files of dropped entries stay until the next save().
    m_history.compact(count, pictureSize);
}

FileFailures ClipboardWatcher::clearHistory()
{
    // Otherwise the next save() could write the entries back into the deleted files.
    m_history.clear();
    return m_store.removeAll();
}

} // namespace hv
