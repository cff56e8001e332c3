#pragma once

#include "clock/core/settings/columnwidths.h"
#include "clock/core/settings/settings.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

namespace hv {

// What the options dialog starts from; it works on these copies.
struct OptionsOpening
{
    Settings settings;
    std::array<QStringList, 4> timerLines; // standard, periodical, schedule, countdown
    QStringList launcher;
    QString dataDir;      // where the remembered column widths are kept
    QString languagePath; // resolved: the dialog's captions come from it
    QString programDir;   // the guide is looked for from it, as the shipped files are
    QSize screen;
    QSize clockWindow;
    double displayScale = 1.0;
};

// The pages' values after OK, for the clock to take over.
struct OptionsResult
{
    Settings settings;
    std::array<QStringList, 4> timerLines;
    ColumnWidths columnWidths; // of the three lists whose widths are remembered
    QStringList launcher;
    QString languageAtShow; // langFileName as the dialog found it

    bool languageChanged() const { return settings.langFileName != languageAtShow; }
};

} // namespace hv
