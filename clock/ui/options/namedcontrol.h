#pragma once

#include <QString>
#include <QWidget>

namespace hv {

// A control of an options page, owned by `parent`, its name also its objectName so that the
// dialog captions it and tests find it.
template<typename Widget>
Widget *namedControl(QWidget *parent, const QString &name)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(name);
    return widget;
}

} // namespace hv
