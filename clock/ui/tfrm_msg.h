#pragma once

#include <QWidget>

namespace hv {

// The alarm and notice window. Created once at start and kept hidden until there is something
// to say.
class Tfrm_msg : public QWidget
{
    Q_OBJECT

public:
    explicit Tfrm_msg(QWidget *parent = nullptr);
};

} // namespace hv
