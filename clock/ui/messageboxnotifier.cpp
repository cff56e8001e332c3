/*
 * Shows a failure in a modal box and returns once the user closes it.
 */
#include "clock/ui/messageboxnotifier.h"

#include <QMessageBox>

namespace hv {

void MessageBoxNotifier::notifyFailure(const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    // Keeps markup characters in a message from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace hv
