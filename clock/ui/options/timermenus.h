#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <optional>

class QMenu;
class QWidget;

namespace hv {

// The two menus the timer pages share: time bases (opt_pop1) and actions (opt_pop2). Their items
// carry their tags (1-4; the action codes) and take their captions from the language file.
class TimerMenus
{
public:
    explicit TimerMenus(QWidget *dialog);

    // The chosen time base '0'..'3', or nothing.
    std::optional<QChar> chooseTimeBase(QPoint globalPos);
    // The chosen action code ("00".."42"), or nothing. "No action" is offered in list cells only.
    std::optional<QString> chooseAction(QPoint globalPos, bool offerNone);

    QMenu *timeBaseMenu() const { return m_opt_pop1; }
    QMenu *actionMenu() const { return m_opt_pop2; }

private:
    QMenu *m_opt_pop1;
    QMenu *m_opt_pop2;
};

} // namespace hv
