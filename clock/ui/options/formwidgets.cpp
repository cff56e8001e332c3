/*
 * Copies values between an options page's widgets and a FormValues: the rows of a FormTable say
 * which controls take part, and objectName is the key. A control the page lacks is passed over.
 * showForm fills the page and ends in updateEnabled, which reads the form back and lets
 * disabledControls decide which dependents are greyed. connectForm repeats that step on toggles
 * and holds on to references to page and table, so the table has to live as long as the page.
 */
#include "clock/ui/options/formwidgets.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QLabel>
#include <QLineEdit>

namespace hv {

namespace {

template<typename Widget>
Widget *control(const QWidget &page, QStringView name)
{
    // Searches all descendants, not just direct children, and gives null when no widget of this
    // type has the name, so callers test the result.
    return page.findChild<Widget *>(name.toString());
}

} // namespace

FormValues readForm(const QWidget &page, const FormTable &table)
{
    FormValues values;
    for (const EditRow &row : table.edits) {
        if (const auto *edit = control<QLineEdit>(page, row.edit))
            values.texts.insert(row.edit.toString(), edit->text());
    }
    for (const CheckRow &row : table.checks) {
        if (const auto *check = control<QAbstractButton>(page, row.check))
            values.checks.insert(row.check.toString(), check->isChecked());
    }
    for (const ChoiceRow &row : table.choices) {
        for (QStringView name : row.buttons) {
            if (const auto *button = control<QAbstractButton>(page, name))
                values.checks.insert(name.toString(), button->isChecked());
        }
    }
    for (const SliderRow &row : table.sliders) {
        if (const auto *slider = control<QAbstractSlider>(page, row.slider))
            values.positions.insert(row.slider.toString(), slider->value());
    }
    return values;
}

void showForm(QWidget &page, const FormTable &table, const FormValues &values)
{
    // A name absent from the values empties its edit here and unchecks its box in the next loop.
    for (const EditRow &row : table.edits) {
        if (auto *edit = control<QLineEdit>(page, row.edit))
            edit->setText(values.texts.value(row.edit.toString()));
    }
    for (const CheckRow &row : table.checks) {
        if (auto *check = control<QAbstractButton>(page, row.check))
            check->setChecked(values.checks.value(row.check.toString()));
    }
    for (const ChoiceRow &row : table.choices) {
        for (QStringView name : row.buttons) {
            // Only the chosen button is set: in an exclusive group that turns the others off,
            // while unchecking the checked one has no effect. With no true value the page keeps
            // its present choice.
            if (auto *button = control<QAbstractButton>(page, name); button && values.checks.value(name.toString()))
                button->setChecked(true);
        }
    }
    for (const SliderRow &row : table.sliders) {
        if (auto *slider = control<QAbstractSlider>(page, row.slider)) {
            const EditRange range = sliderRange(row);
            // The range comes before the value because a slider clamps what it is given: 80 set
            // while the range still ended at 50 would become 50.
            slider->setRange(range.minimum, range.maximum);
            slider->setPageStep(row.pageStep);
            slider->setValue(values.positions.value(row.slider.toString(), row.startPosition));
            // Written directly, since valueChanged stays silent when the position does not change.
            if (auto *label = control<QLabel>(page, row.label))
                label->setNum(slider->value());
        }
    }
    updateEnabled(page, table);
}

void updateEnabled(QWidget &page, const FormTable &table)
{
    // One disabled set is worked out from the whole form, so a control named in several rows gets
    // the same answer each time.
    const QSet<QString> disabled = disabledControls(table, readForm(page, table));
    auto setFor = [&](std::span<const QStringView> names) {
        for (QStringView name : names) {
            if (auto *widget = control<QWidget>(page, name))
                widget->setEnabled(!disabled.contains(name.toString()));
        }
    };
    for (const CheckRow &row : table.checks)
        setFor(row.dependents);
    for (const ChoiceRow &row : table.choices)
        setFor(row.lastButtonDependents);
}

void connectForm(QWidget &page, const FormTable &table)
{
    auto follow = [&page, &table](QStringView name) {
        if (auto *button = control<QAbstractButton>(page, name))
            QObject::connect(button, &QAbstractButton::toggled, &page, [&page, &table] { updateEnabled(page, table); });
    };
    for (const CheckRow &row : table.checks) {
        if (!row.dependents.empty())
            follow(row.check);
    }
    for (const ChoiceRow &row : table.choices) {
        if (!row.lastButtonDependents.empty()) {
            for (QStringView name : row.buttons)
                follow(name);
        }
    }
    for (const SliderRow &row : table.sliders) {
        auto *slider = control<QAbstractSlider>(page, row.slider);
        auto *label = control<QLabel>(page, row.label);
        if (slider && label)
            QObject::connect(slider, &QAbstractSlider::valueChanged, label, qOverload<int>(&QLabel::setNum));
    }
    updateEnabled(page, table);
}

} // namespace hv
