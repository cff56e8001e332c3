#pragma once

#include "clock/ui/popupmenufiller.h"

#include <QImage>
#include <QMenu>

#include <memory>
#include <vector>

class QStyle;

namespace hv {

class ClipboardWatcher;

// The Bitmap submenu, drawn by the clock: each item is a thumbnail's size, and every paint
// draws the whole column of thumbnails, item i's in item i's place, whichever item changed.
class ClipPictureMenu : public QMenu
{
    Q_OBJECT

public:
    // Thumbnail i belongs to the menu's action i.
    ClipPictureMenu(std::vector<QImage> thumbnails, int size, QWidget *parent = nullptr);
    ~ClipPictureMenu() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<QImage> m_thumbnails;
    std::unique_ptr<QStyle> m_itemStyle;
};

// Makes the Bitmap submenu a ClipPictureMenu while the history holds pictures.
PopupMenuFiller::SubmenuFactory clipPictureMenuFactory(const ClipboardWatcher &history);

} // namespace hv
