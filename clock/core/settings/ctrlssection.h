#pragma once

#include "clock/core/settings/columnwidths.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace hv {

class IniDocument;

// The dialogs that take their control captions from section "ctrls" of the language file.
enum class CaptionForm { Move, Open, Options };

inline constexpr QStringView ctrlsSection = u"ctrls";

// One key of section "ctrls" as the file holds it: a caption, or a column width of a list.
struct CtrlsKey
{
    QString key;
    bool width = false;
};

struct ControlCaption
{
    QString control; // objectName of the control
    QString text;
};

// A list view's columns: widths and captions, one per column.
struct ListColumns
{
    QString list; // objectName of the list view
    std::vector<int> widths;
    QStringList captions;

    bool operator==(const ListColumns &) const = default;
};

// What one dialog shows from section "ctrls": its title, the captions of its controls and the
// columns of its lists, each a key's value or that key's default for the dialog.
struct ControlCaptions
{
    QString title;
    std::vector<ControlCaption> controls;
    std::vector<ListColumns> lists;

    // The widths of the three lists whose widths s001List.dat remembers, and taking them back.
    ColumnWidths columnWidths() const;
    void setColumnWidths(const ColumnWidths &widths);
};

// Every key a dialog reads, in reading order.
std::vector<CtrlsKey> ctrlsKeys(CaptionForm form);

// Column widths default to their base width at the display scale, cut toward zero.
ControlCaptions readControlCaptions(const IniDocument &file, CaptionForm form, double displayScale);
// A missing file gives every default.
ControlCaptions loadControlCaptions(const QString &path, CaptionForm form, double displayScale);

} // namespace hv
