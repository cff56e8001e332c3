#include "clock/ui/options/pagewidgets.h"

#include "clock/core/options/timerpages/timerfields.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace hv {

namespace {

// Watches one edit for input it had to cut. The edit says so (inputRejected) for a typed key
// too; what the edit was last given tells the two apart.
class CutWatcher final : public QObject
{
public:
    CutWatcher(QLineEdit &edit, std::function<void()> tell)
        : QObject(&edit)
        , m_tell(std::move(tell))
    {
        edit.installEventFilter(this);
        connect(&edit, &QLineEdit::inputRejected, this, [this] {
            if (!m_typing)
                m_tell();
        });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            m_typing = !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste);
            break;
        // Whatever else can bring text: the mouse (a middle-click paste, the context menu),
        // a drop, an input method.
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::ContextMenu:
        case QEvent::Drop:
        case QEvent::InputMethod:
        case QEvent::FocusOut:
            m_typing = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> m_tell;
    bool m_typing = false;
};

} // namespace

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

void tellWhenCut(QLineEdit &edit, std::function<void()> tell)
{
    new CutWatcher(edit, std::move(tell)); // owned by the edit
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
