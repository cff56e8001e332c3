/*
 * Builds both popup menus once, as children of the dialog, and turns a pick into the text code the
 * caller needs. Each item stores an integer tag in its data, and a blocking exec() returns the
 * picked action or null when the menu closes without one.
 */
#include "clock/ui/options/timermenus.h"

#include <QAction>
#include <QMenu>

namespace hv {

namespace {

// The action codes in menu order; an empty entry is a separator between groups.
constexpr QStringView actionItems[] = {u"00", u"", u"01", u"02", u"03", u"04", u"", u"11", u"12", u"13",
                                       u"14", u"", u"21", u"22", u"", u"31", u"32", u"", u"41", u"42"};

QAction *addItem(QMenu &menu, const QString &name, const QString &caption, const QVariant &tag)
{
    QAction *action = menu.addAction(caption);
    action->setObjectName(name);
    action->setData(tag);
    return action;
}

} // namespace

TimerMenus::TimerMenus(QWidget *dialog)
    : m_opt_pop1(new QMenu(dialog))
    , m_opt_pop2(new QMenu(dialog))
{
    m_opt_pop1->setObjectName(QStringLiteral("opt_pop1"));
    m_opt_pop2->setObjectName(QStringLiteral("opt_pop2"));
    const QString timeBases[] = {QStringLiteral("24-hour timer"), QStringLiteral("12-hour timer"),
                                 QStringLiteral("Horvane running time"), QStringLiteral("System running time")};
    // Tags count from 1, while the array and the time base characters count from 0.
    for (int tag = 1; tag <= 4; ++tag)
        addItem(*m_opt_pop1, QStringLiteral("opt_popSort%1").arg(tag), timeBases[tag - 1], tag);

    int separator = 0;
    for (QStringView code : actionItems) {
        if (code.isEmpty()) {
            QAction *line = m_opt_pop2->addSeparator();
            line->setObjectName(QStringLiteral("opt_popForL%1").arg(separator++));
        } else {
            addItem(*m_opt_pop2, QStringLiteral("opt_popFor") + code.toString(), code.toString(), code.toInt());
        }
    }
}

std::optional<QChar> TimerMenus::chooseTimeBase(QPoint globalPos)
{
    const QAction *chosen = m_opt_pop1->exec(globalPos);
    if (!chosen)
        return std::nullopt;
    // Tag 1 gives '0' and tag 4 gives '3'.
    return QChar(u'0' + chosen->data().toInt() - 1);
}

std::optional<QString> TimerMenus::chooseAction(QPoint globalPos, bool offerNone)
{
    // The list includes separators, so index 0 is "00" and index 1 the first separator;
    // actionItems must keep those two in front.
    const QList<QAction *> actions = m_opt_pop2->actions();
    // "No action" and the separator after it belong to list cells only.
    actions.at(0)->setVisible(offerNone);
    actions.at(1)->setVisible(offerNone);
    const QAction *chosen = m_opt_pop2->exec(globalPos);
    if (!chosen)
        return std::nullopt;
    // toInt() dropped the leading zero when the tag was made; padding to two digits restores it,
    // so 4 becomes "04" and 42 stays "42".
    return QStringLiteral("%1").arg(chosen->data().toInt(), 2, 10, QLatin1Char('0'));
}

} // namespace hv
