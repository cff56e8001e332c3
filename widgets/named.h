#pragma once

#include <QString>

#include <utility>

class QWidget;

namespace hv {

// Makes a control with its name: captions and tests find every control by its objectName. The
// arguments go to the control's constructor ahead of the parent.
//
//     auto *ok = named<QPushButton>(this, u"move_btnOk"_s, u"OK"_s); // new QPushButton(u"OK"_s, this)
template<typename Widget, typename... Args>
Widget *named(QWidget *parent, const QString &name, Args &&...args)
{
    auto *widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(name);
    return widget;
}

} // namespace hv
