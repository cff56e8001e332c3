#pragma once

#include "clock/core/options/formtable.h"

class QWidget;

namespace hv {

// A page's controls found by objectName among its descendants, read into and set from the
// values that the take-over works on.
FormValues readForm(const QWidget &page, const FormTable &table);
void showForm(QWidget &page, const FormTable &table, const FormValues &values);

// Check boxes and radio buttons enable their controls at once, and each slider writes its
// position into its label. Sets the enabled states for the values shown now, too.
void connectForm(QWidget &page, const FormTable &table);
void updateEnabled(QWidget &page, const FormTable &table);

} // namespace hv
