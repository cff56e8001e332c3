/*
 * Lets the user edit two short texts of the document, the credit and the product ID. The
 * constructor builds both line edits through one helper, loadDocument fills them from the fields
 * and storeDocument copies them back unchanged.
 */
#include "editor/ui/tfrm_info.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

QLineEdit *textField(const QString &name, const QRect &geometry, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    // The limit also cuts text set from code, so loadDocument shows at most the first 64
    // characters of a longer value.
    field->setMaxLength(Tfrm_info::textLimit);
    field->setGeometry(geometry);
    return field;
}

} // namespace

Tfrm_info::Tfrm_info(const PartDialogContext &context)
    : PartDialog(context, {u"frm_info"_s, u"情報の設定"_s,
                           {u"・著作権などの情報を設定をします。"_s,
                            u"・著作権情報の欄には、誰が制作したかという情報を入力してください。"_s,
                            u"・プロダクト IDの欄には、制作したスキンファイルを管理する上での記号などを書き込んでください。"_s,
                            u"空白のままでもかまいません。"_s},
                           u"main_btnInfOk"_s, u"main_btnInfoCan"_s})
{
    // Eight pixels stay free on each side. A field starts at 20 and is 12 narrower, so it ends at
    // the same right edge as its heading.
    const int width = clientSize.width() - 16;
    heading(u"○著作権情報の入力 ( 64文字まで )"_s, {8, 6, width, 18});
    m_credit = textField(u"main_edtInfStr1_1"_s, {20, 28, width - 12, 22}, body());
    heading(u"○プロダクト ID の入力 ( 64文字まで )"_s, {8, 64, width, 18});
    m_product = textField(u"main_edtInfStr1_2"_s, {20, 86, width - 12, 22}, body());
}

void Tfrm_info::loadDocument(const SkinDocumentFields &fields)
{
    m_credit->setText(fields.creditText);
    m_product->setText(fields.productId);
}

void Tfrm_info::storeDocument(SkinDocumentFields &fields) const
{
    fields.creditText = m_credit->text();
    fields.productId = m_product->text();
}

} // namespace hv
