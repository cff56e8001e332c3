#include "clock/ui/minimisedpresence.h"

#include "clock/ui/taskbarform.h"
#include "skin/model/defaultskin.h"
#include "skin/render/blit.h"

#include <QSystemTrayIcon>
#include <QWidget>

namespace hv {

namespace {

// Cell 0 of the chip strip, its key colour made transparent.
QIcon clockIcon()
{
    const QImage mark = builtinPicture(u"chip_mark");
    if (mark.isNull())
        return {};
    // The cell is cut out first so that its own key pixel counts, not that of the whole strip.
    const QImage cell = mark.copy(0, 0, 32, 32);
    return QIcon(QPixmap::fromImage(keyColourTransparent(cell, cellKeyColour(cell, cell.rect()))));
}

} // namespace

MinimisedPresence::MinimisedPresence(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_taskbarForm(std::make_unique<TaskbarForm>())
    , m_trayIcon1(new QSystemTrayIcon(clockIcon(), this))
{
    const QString title = hv::applicationTitle.toString();
    m_taskbarForm->setWindowIcon(m_trayIcon1->icon());
    m_trayIcon1->setObjectName(QStringLiteral("trayIcon1"));
    m_trayIcon1->setToolTip(title);
    connect(m_trayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A context-menu request arrives here too and has to pass by, or opening the menu would
        // bring the clock back.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            Q_EMIT restoreRequested();
    });
    connect(m_taskbarForm.get(), &TaskbarForm::restoreRequested, this, &MinimisedPresence::restoreRequested);
}

// Defined here, where TaskbarForm is a complete type, as its unique_ptr needs.
MinimisedPresence::~MinimisedPresence() = default;

bool MinimisedPresence::trayAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void MinimisedPresence::setTrayMenu(QMenu *menu)
{
    m_trayIcon1->setContextMenu(menu);
}

void MinimisedPresence::showIn(DisplayState state)
{
    if (state == DisplayState::Tray)
        m_trayIcon1->show();
    else if (state == DisplayState::Taskbar)
        m_taskbarForm->showMinimisedButton();
}

void MinimisedPresence::hideAll()
{
    m_taskbarForm->hide();
    m_trayIcon1->hide();
}

void MinimisedPresence::applyTitles(const TitleUpdate &update)
{
    // An absent text leaves its target as it was.
    if (update.applicationTitle)
        m_taskbarForm->setWindowTitle(*update.applicationTitle);
    if (update.caption)
        m_window->setWindowTitle(*update.caption);
    if (update.trayTip)
        m_trayIcon1->setToolTip(*update.trayTip);
}

QString MinimisedPresence::applicationTitle() const
{
    return m_taskbarForm->windowTitle();
}

QString MinimisedPresence::trayTip() const
{
    return m_trayIcon1->toolTip();
}

bool MinimisedPresence::trayIconVisible() const
{
    return m_trayIcon1->isVisible();
}

} // namespace hv
