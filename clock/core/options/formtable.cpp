/*
 * Moves values between Settings and a page's controls, driven by a FormTable whose rows pair
 * control names with pointers to Settings members. formValues fills the controls' values from the
 * settings, disabledControls derives from those values what is greyed, and takeOverForm writes
 * them back at OK. The two directions mirror each other row by row, so a change to how one encodes
 * a value needs the same change in the other.
 */
#include "clock/core/options/formtable.h"

#include "clock/core/settings/settingkeys.h"

#include <algorithm>

namespace hv {

namespace {

EditRange keyRange(int Settings::*field)
{
    const SettingKey *key = findSettingKey(field);
    Q_ASSERT(key);
    return {key->minimum, key->maximum};
}

// An empty text, one with letters and one too large for an int all fail the conversion and give
// the fallback. A control missing from the form's texts reads as empty and ends here too.
int readNumber(const QString &text, int fallback)
{
    bool ok = false;
    const int value = QStringView(text).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

EditRange editRange(const EditRow &row, QSize screen, QSize clockWindow)
{
    const SettingKey *key = findSettingKey(row.field);
    Q_ASSERT(key);
    switch (key->limit) {
    case SettingLimit::ScreenWidth:
        // On a screen 1920 wide a clock 300 wide gets 0 to 1620. A clock wider than the screen
        // would make the maximum negative, so it stops at 0.
        return {0, std::max(0, screen.width() - clockWindow.width())};
    case SettingLimit::ScreenHeight:
        return {0, std::max(0, screen.height() - clockWindow.height())};
    case SettingLimit::Fixed:
        break;
    }
    return {key->minimum, key->maximum};
}

EditRange sliderRange(const SliderRow &row)
{
    return keyRange(row.field);
}

FormValues formValues(const FormTable &table, const Settings &settings)
{
    FormValues values;
    for (const EditRow &row : table.edits)
        values.texts.insert(row.edit.toString(), QString::number(settings.*row.field));
    for (const CheckRow &row : table.checks)
        values.checks.insert(row.check.toString(), settings.*row.field == 1);
    for (const ChoiceRow &row : table.choices) {
        // A code outside the buttons checks the first one.
        const int code = settings.*row.field;
        // With five buttons a stored 7 checks button 0, and taking the form over then stores 0.
        const int checked = code >= 0 && code < int(row.buttons.size()) ? code : 0;
        for (int i = 0; i < int(row.buttons.size()); ++i)
            values.checks.insert(row.buttons[size_t(i)].toString(), i == checked);
    }
    for (const SliderRow &row : table.sliders) {
        const EditRange range = sliderRange(row);
        // While the flag is off the stored number is not shown. takeOverForm reads the slider
        // whatever its flag, so OK replaces that number with the position shown.
        const int position = settings.*row.checkField == 1 ? settings.*row.field : row.startPosition;
        values.positions.insert(row.slider.toString(), std::clamp(position, range.minimum, range.maximum));
    }
    return values;
}

void takeOverForm(const FormTable &table, const FormValues &values, Settings &settings)
{
    for (const EditRow &row : table.edits)
        settings.*row.field = readNumber(values.texts.value(row.edit.toString()), row.fallback);
    for (const CheckRow &row : table.checks)
        settings.*row.field = values.checks.value(row.check.toString()) ? 1 : 0;
    for (const ChoiceRow &row : table.choices) {
        // The code is the position of the first checked button: the third one gives 2.
        const auto first = std::find_if(row.buttons.begin(), row.buttons.end(),
                                        [&](QStringView button) { return values.checks.value(button.toString()); });
        settings.*row.field = first == row.buttons.end() ? 0 : int(first - row.buttons.begin());
    }
    for (const SliderRow &row : table.sliders) {
        const EditRange range = sliderRange(row);
        const int position = values.positions.value(row.slider.toString(), row.startPosition);
        settings.*row.field = std::clamp(position, range.minimum, range.maximum);
    }
}

// Works from the form's values, not the settings, so it can follow boxes that changed before OK.
// One row is enough to disable a control; a ticked box elsewhere does not take it out of the set.
QSet<QString> disabledControls(const FormTable &table, const FormValues &values)
{
    QSet<QString> disabled;
    for (const CheckRow &row : table.checks) {
        if (!values.checks.value(row.check.toString())) {
            for (QStringView control : row.dependents)
                disabled.insert(control.toString());
        }
    }
    for (const ChoiceRow &row : table.choices) {
        // The emptiness test must come first, since back() needs at least one button.
        if (!row.buttons.empty() && !values.checks.value(row.buttons.back().toString())) {
            for (QStringView control : row.lastButtonDependents)
                disabled.insert(control.toString());
        }
    }
    return disabled;
}

} // namespace hv
