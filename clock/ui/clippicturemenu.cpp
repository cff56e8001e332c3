/*
 * Shows clipboard pictures as a menu whose items are thumbnails. A proxy style gives each item a
 * fixed square and suppresses its normal drawing; the menu's paint event then puts the images into
 * the item rectangles and frames the active one. The factory at the end decides for each submenu
 * whether to build such a menu or return null.
 */
#include "clock/ui/clippicturemenu.h"

#include "clock/core/clipboard/clipboardwatcher.h"
#include "clock/core/clipboard/clipmenuitems.h"
#include "clock/core/settings/settings.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace hv {

namespace {

constexpr qreal highlightWidth = 2;

// Measures every item as size x size and leaves its drawing to the menu.
class ThumbnailItemStyle final : public QProxyStyle
{
public:
    explicit ThumbnailItemStyle(int size)
        : m_size(size)
    {
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override
    {
        // Separators and every other kind of content keep the size the base style gives them.
        if (type == CT_MenuItem && isItem(option))
            return {m_size, m_size};
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_MenuItem && isItem(option))
            return;
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    static bool isItem(const QStyleOption *option)
    {
        // The cast gives null for a null option or one of another type, which then goes to the
        // base style as well.
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        return item && item->menuItemType != QStyleOptionMenuItem::Separator;
    }

    int m_size;
};

} // namespace

ClipPictureMenu::ClipPictureMenu(std::vector<QImage> thumbnails, int size, QWidget *parent)
    : QMenu(parent)
    , m_thumbnails(std::move(thumbnails))
    , m_itemStyle(std::make_unique<ThumbnailItemStyle>(size))
{
    // A widget does not take ownership of its style, so m_itemStyle has to keep it alive for as
    // long as it is set.
    setStyle(m_itemStyle.get());
}

ClipPictureMenu::~ClipPictureMenu()
{
    // Back to the application's style before the item style goes.
    setStyle(nullptr);
}

void ClipPictureMenu::paintEvent(QPaintEvent *event)
{
    // The base class paints first, leaving the item squares without text or icon; drawing the
    // thumbnails before it would let the menu's background cover them.
    QMenu::paintEvent(event);
    QPainter painter(this);
    const QList<QAction *> items = actions();
    // The smaller count bounds the loop, so neither list is read past its end: 5 thumbnails and 3
    // actions draw 3 pictures.
    const std::size_t n = std::min(m_thumbnails.size(), std::size_t(items.size()));
    for (std::size_t i = 0; i < n; ++i)
        painter.drawImage(actionGeometry(items.at(qsizetype(i))).topLeft(), m_thumbnails[i]);
    // The chosen item is framed: its thumbnail stays visible.
    if (QAction *active = activeAction(); active && active->isEnabled()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), highlightWidth, Qt::SolidLine, Qt::SquareCap,
                            Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // The pen straddles the outline: half the width inside it covers the item's edge pixels.
        const qreal inset = highlightWidth / 2.0;
        // With a pen of 2 the inset is 1: a 32 x 32 item gets a 30 x 30 outline, and the stroke's
        // outer half ends at the item's edge instead of being painted over its neighbour.
        painter.drawRect(QRectF(actionGeometry(active)).adjusted(inset, inset, -inset, -inset));
    }
}

PopupMenuFiller::SubmenuFactory clipPictureMenuFactory(const ClipboardWatcher &history)
{
    // The watcher is captured by reference and must outlive the factory. Settings and thumbnails
    // are read when the factory is called, so a later call sees the history as it is then.
    return [&history](const MenuItem &item, QWidget *parent) -> QMenu * {
        if (item.name != u"popupClipBmp")
            return nullptr;
        const Settings &settings = history.settings();
        std::vector<QImage> thumbnails = history.history().thumbnailsByRank(settings.clipRecCount);
        if (thumbnails.empty())
            return nullptr; // "[none]" in a plain menu
        return new ClipPictureMenu(std::move(thumbnails), clipPictureSize(settings), parent);
    };
}

} // namespace hv
