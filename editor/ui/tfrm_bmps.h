#pragma once

#include "editor/ui/partdialog.h"

#include <array>

namespace hv {

// One metric of a picture set: its row label without the set ("数字の幅"), its control group and
// number (main_edtBmpsCnt<set>_<number>), its field, and the value read from a text that is no
// number.
struct BitmapMetric
{
    QString label;
    QString group; // "Cnt" for the digit sets, "Str" for the string sets
    int number;
    std::array<int, glyphSetCount> SkinDocumentFields::*field;
    int fallback;
};

// The 27 metrics shown by Tfrm_bmps, digit sets first.
const std::array<BitmapMetric, 9> &bitmapMetrics();

// The widths and heights of the digit and string picture sets, three sets side by side.
class Tfrm_bmps : public PartDialog
{
    Q_OBJECT

public:
    explicit Tfrm_bmps(const PartDialogContext &context);

protected:
    void loadDocument(const SkinDocumentFields &fields) override;
    void storeDocument(SkinDocumentFields &fields) const override;

private:
    // By metric, then set.
    std::array<std::array<QLineEdit *, glyphSetCount>, 9> m_fields{};
};

} // namespace hv
