#pragma once

#include "clock/core/options/timerpages/timerpage.h"

#include <QHash>
#include <QWidget>

#include <array>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace hv {

class LanguageTable;
class NumberEdit;

// The controls a timer page adds its records from, made from the page's columns: weekdays or
// the enabled box, the time fields, the message box, the action with its three small buttons,
// the repeat count and the two texts. The page asks for its values and sets them.
class TimerInputPanel : public QWidget
{
public:
    // Starts from the reset values, a schedule from `today`.
    TimerInputPanel(const TimerPageSpec &spec, const LanguageTable &language, QDate today, QWidget *parent);

    TimerPanel values() const;
    void setValues(const TimerPanel &panel);

    // Choosing a time base, the one already chosen too, starts the time at 0:00:00; the hour's
    // range follows the base.
    void setTimeBase(QChar timeBase);
    void setAction(const QString &action, const QString &parameter);

    QToolButton *selectButton() const { return m_select; }
    QToolButton *inputButton() const { return m_input; }
    QToolButton *clearButton() const { return m_clear; }
    QToolButton *testButton() const { return m_test; }
    QLineEdit *parameterEdit() const { return m_edtFile; }
    QLineEdit *messageEdit() const { return m_edtMsg; }

private:
    QString name(QStringView part) const;
    // Number edits and their labels after them, in one row.
    QWidget *numberRow(const QList<std::tuple<QStringView, int, int>> &edits);
    int numberValue(QStringView edit) const;
    void setNumber(QStringView edit, int value);
    void followDay();
    void showAction();

    const TimerPageSpec &m_spec;
    const LanguageTable &m_language;
    QChar m_timeBase = u'0';
    QString m_action = QStringLiteral("00");

    std::array<QCheckBox *, 7> m_chkWeek{};
    QCheckBox *m_chkUse = nullptr;
    QLabel *m_lblSelect = nullptr;
    QToolButton *m_select = nullptr;
    QCheckBox *m_chkMsg = nullptr;
    QLabel *m_lblFile = nullptr;
    QToolButton *m_input = nullptr;
    QToolButton *m_clear = nullptr;
    QToolButton *m_test = nullptr;
    QLineEdit *m_edtFile = nullptr;
    QLineEdit *m_edtMsg = nullptr;
    QHash<QString, NumberEdit *> m_numbers; // by the edit's objectName
};

} // namespace hv
