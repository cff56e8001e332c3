#include "widgets/clampededit.h"

#include "common/editclamp.h"

#include <algorithm>

namespace hv {

ClampedEdit::ClampedEdit(int minimum, int maximum, QWidget *parent)
    : QLineEdit(parent)
    , m_minimum(minimum)
    , m_maximum(std::max(minimum, maximum))
{
    connect(this, &QLineEdit::textChanged, this, [this] { keepClamped(true); });
    connect(this, &QLineEdit::editingFinished, this, [this] { keepClamped(false); });
}

void ClampedEdit::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    if (!text().isEmpty())
        keepClamped(false);
}

int ClampedEdit::value() const
{
    return clampEditValue(text(), m_minimum, m_maximum);
}

std::optional<int> ClampedEdit::number() const
{
    bool ok = false;
    const int value = QStringView(text()).trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

void ClampedEdit::setValue(int value)
{
    setText(QString::number(std::clamp(value, m_minimum, m_maximum)));
}

void ClampedEdit::keepClamped(bool typing)
{
    if (typing && awaitsDigits())
        return;
    const QString shown = QString::number(value());
    // The replacement comes back here as a change of its own, which settles.
    if (text() != shown)
        setText(shown);
    else if (typing)
        Q_EMIT valueSettled(value());
}

bool ClampedEdit::awaitsDigits() const
{
    // Clamped at once, "-" would become the minimum and "-5" could never be typed key by key.
    // More digits only take a negative number lower: one already below the minimum is done.
    if (m_minimum >= 0)
        return false;
    const QString entry = text();
    if (entry == u"-")
        return true;
    if (entry.size() < 2 || entry.front() != u'-'
        || !std::all_of(entry.begin() + 1, entry.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    bool ok = false;
    const qlonglong typed = QStringView(entry).toLongLong(&ok, 10);
    return ok && typed > m_maximum && typed >= m_minimum;
}

} // namespace hv
