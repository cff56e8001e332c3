#include "clock/ui/options/pagewidgets.h"

#include "clock/core/options/timerpages/timerfields.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace hv {

QFrame *frameLine(QWidget *parent, const QString &name, QRgb pen)
{
    auto *line = named<QFrame>(parent, name);
    line->setFrameStyle(QFrame::HLine | QFrame::Plain);
    line->setLineWidth(1);
    line->setFixedHeight(1);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, QColor(pen));
    line->setPalette(palette);
    return line;
}

QLabel *pageTitle(QWidget *page, const QString &name, const QString &text)
{
    auto *title = named<QLabel>(page, name);
    title->setText(text);
    return title;
}

void keepOnOneLine(QLineEdit &edit)
{
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, [&edit](const QString &text) {
        const QString line = singleLineText(text);
        if (line == text)
            return;
        const int cursor = edit.cursorPosition();
        edit.setText(line);
        edit.setCursorPosition(cursor);
    });
}

} // namespace hv
