#pragma once

#include "editor/ui/partdialog.h"

#include <vector>

namespace hv {

class BitmapRow;

// One row of a bitmap file dialog: its label, its name suffix and the picture it names
// (an entry of picturePath).
struct BitmapRowSpec
{
    QString label;
    QString suffix;
    int picture;
};

struct BitmapDialogSpec
{
    PartDialogForm form;
    QString heading;
    std::vector<BitmapRowSpec> rows;
};

// A dialog of bitmap file rows: "O.K" stores every row's path into its field.
class BitmapFilesDialog : public PartDialog
{
    Q_OBJECT

public:
    BitmapFilesDialog(const PartDialogContext &context, BitmapDialogSpec spec);

    const std::vector<BitmapRow *> &rows() const { return m_rows; }

protected:
    void loadDocument(const SkinDocumentFields &fields) override;
    void storeDocument(SkinDocumentFields &fields) const override;

private:
    BitmapDialogSpec m_spec;
    std::vector<BitmapRow *> m_rows;
};

// The background bitmaps, slots 0 to 9.
class Tfrm_bmp1 : public BitmapFilesDialog
{
    Q_OBJECT
public:
    explicit Tfrm_bmp1(const PartDialogContext &context);
};

// The digit, string and hand picture sets.
class Tfrm_bmp2 : public BitmapFilesDialog
{
    Q_OBJECT
public:
    explicit Tfrm_bmp2(const PartDialogContext &context);
};

// The skin buttons' pictures.
class Tfrm_bmp3 : public BitmapFilesDialog
{
    Q_OBJECT
public:
    explicit Tfrm_bmp3(const PartDialogContext &context);
};

} // namespace hv
