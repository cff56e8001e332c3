#pragma once

// What the part dialog tests share: dialogs opened on a document, a fake desktop and a fake
// preview as the main window opens them, controls found by name, and typing that keyClicks
// cannot do.
#include "fakeeditordesktop.h"

#include "editor/ui/partdialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QMetaType>

#include <functional>
#include <memory>

using DialogMaker = std::function<std::unique_ptr<hv::PartDialog>(const hv::PartDialogContext &)>;
Q_DECLARE_METATYPE(DialogMaker)

namespace partdialogfixture {

template<typename Dialog>
DialogMaker maker()
{
    return [](const hv::PartDialogContext &context) { return std::make_unique<Dialog>(context); };
}

template<typename Widget>
Widget &control(const QWidget &dialog, const QString &name)
{
    auto *widget = dialog.findChild<Widget *>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return *widget;
}

// Types text key by key, as keyClicks does for Latin-1 text.
inline void typeText(QWidget &widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &press);
    }
}

// Keeps every set of fields it was asked to draw.
class FakePreview : public hv::DocumentPreview
{
public:
    QList<hv::SkinDocumentFields> shown;
    void showFields(const hv::SkinDocumentFields &fields) override { shown.append(fields); }
};

struct Editor
{
    hv::SkinDocument document;
    FakeEditorDesktop desktop;
    FakePreview preview;

    std::unique_ptr<hv::PartDialog> open(const DialogMaker &make)
    {
        auto dialog = make({document, desktop, nullptr, &preview});
        dialog->show();
        return dialog;
    }
};

} // namespace partdialogfixture
