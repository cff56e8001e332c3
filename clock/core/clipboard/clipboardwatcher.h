#pragma once

#include "clock/core/clipboard/cliphistory.h"
#include "clock/core/clipboard/cliphistorystore.h"
#include "clock/core/menus/clockmenus.h"

#include <QObject>

namespace hv {

class Clipboard;
struct Settings;

// The clipboard history of the clock: records every change of the clipboard, gives the Clipboard
// and Bitmap submenus their items, and carries out their commands.
class ClipboardWatcher
{
public:
    // `settings` are the window's, read at each use; the history files live in `dataDir`.
    ClipboardWatcher(Clipboard &clipboard, const Settings &settings, QString dataDir);

    // Start-up, once the settings are loaded.
    void load();
    // With the settings: the files that could not be written keep their old content.
    FileFailures save();

    std::vector<MenuItem> textItems() const;
    std::vector<MenuItem> pictureItems() const;
    // ClipEntry and ClipPicture put an entry back; ClipClear empties the system clipboard.
    void menuCommand(const MenuItem &item);

    // The options dialog's OK: the new count and picture size.
    void compact(int count, int pictureSize);
    // The options dialog's Delete: at once, the files too; those that could not be deleted.
    FileFailures clearHistory();

    const ClipHistory &history() const { return m_history; }
    const Settings &settings() const { return m_settings; }

private:
    Clipboard &m_clipboard;
    const Settings &m_settings;
    ClipHistory m_history;
    ClipHistoryStore m_store;
    QObject m_connections; // the clipboard's notification ends with this object
};

} // namespace hv
