#pragma once

#include "clock/core/settings/settings.h"

#include <QHash>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringView>

#include <span>

namespace hv {

// What a page's controls hold, by objectName: the widgets fill it, the take-over reads it.
struct FormValues
{
    QHash<QString, QString> texts; // number edits
    QHash<QString, bool> checks;   // check boxes and radio buttons
    QHash<QString, int> positions; // sliders

    bool operator==(const FormValues &) const = default;
};

// A number edit, its up-down, and what a text that is no number counts as at OK.
struct EditRow
{
    QStringView edit;
    QStringView upDown;
    int Settings::*field;
    int fallback;
};

// A check box for a flag, and the controls it enables.
struct CheckRow
{
    QStringView check;
    int Settings::*field;
    std::span<const QStringView> dependents;
};

// Radio buttons for the codes 0, 1, 2, ... of one setting; the last button may enable controls.
struct ChoiceRow
{
    std::span<const QStringView> buttons;
    int Settings::*field;
    std::span<const QStringView> lastButtonDependents;
};

// A slider, the label that shows its position, and the check box whose setting decides whether
// the slider shows the stored value or stays at its start position.
struct SliderRow
{
    QStringView slider;
    QStringView label;
    int Settings::*field;
    int Settings::*checkField;
    int startPosition;
    int pageStep;
};

struct FormTable
{
    std::span<const EditRow> edits;
    std::span<const CheckRow> checks;
    std::span<const ChoiceRow> choices;
    std::span<const SliderRow> sliders;
};

struct EditRange
{
    int minimum = 0;
    int maximum = 0;
};

// An edit's range from the settings key table; a place on the screen runs from 0 to the screen
// size minus the clock window's size.
EditRange editRange(const EditRow &row, QSize screen, QSize clockWindow);
EditRange sliderRange(const SliderRow &row);

// What the controls show for these settings.
FormValues formValues(const FormTable &table, const Settings &settings);
// The controls' values into the settings; an edit that holds no number gives its fallback, and
// radio buttons with none checked give code 0.
void takeOverForm(const FormTable &table, const FormValues &values, Settings &settings);
// The controls that the unchecked boxes and radio buttons disable.
QSet<QString> disabledControls(const FormTable &table, const FormValues &values);

} // namespace hv
