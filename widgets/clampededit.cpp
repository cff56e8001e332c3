#include "widgets/clampededit.h"

#include "common/editclamp.h"

#include <QLineEdit>

namespace hv {

void keepInRange(QLineEdit &edit, int minimum, int maximum, std::function<void()> settled)
{
    QObject::connect(&edit, &QLineEdit::textChanged, &edit,
                     [&edit, minimum, maximum, settled = std::move(settled)](const QString &text) {
                         const QString clamped = QString::number(clampEditValue(text, minimum, maximum));
                         // Only a real change is written back, so the replacement starts no second round.
                         if (clamped != text)
                             edit.setText(clamped);
                         else if (settled)
                             settled();
                     });
    edit.setText(QString::number(minimum));
}

} // namespace hv
