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
    // Clamped at once, "-" would become the minimum and "-5" could never be typed key by key.
    if (typing && editAwaitsDigits(text(), m_minimum, m_maximum))
        return;
    const QString shown = QString::number(value());
    // The replacement comes back here as a change of its own, which settles.
    if (text() != shown)
        setText(shown);
    else if (typing)
        Q_EMIT valueSettled(value());
}

} // namespace hv
