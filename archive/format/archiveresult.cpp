/*
 * Maps archive results and extraction stages to the Japanese texts shown for them. The functions
 * are plain lookups that keep no state, so callers need no order between them.
 */
#include "archive/format/archiveresult.h"

using namespace Qt::StringLiterals;

namespace hv {

ArchiveMessage archiveMessage(ArchiveResult result)
{
    using Icon = ArchiveMessage::Icon;
    const QString error = u"エラー"_s;
    const QString warning = u"警告"_s;
    // With no default label, compilers that warn about unhandled enumerators can point at a new
    // result without a text. The return after the switch covers values outside the enum.
    switch (result) {
    case ArchiveResult::Ok:
        return {};
    case ArchiveResult::NoSkinFiles:
        return {u"スキンファイルが設定されていません。"_s, warning, Icon::Warning};
    case ArchiveResult::TooManySkinFiles:
        return {u"最大50個までしか設定できません。"_s, warning, Icon::Warning};
    case ArchiveResult::ModifiedSkin:
        return {u"Horvane Skin Compress(Main) のアーカイブ、及び、保存中にエラーが発生しました。\n"
                u"スキンファイルの中に、データを改良したものが含まれている可能性があります。"_s,
                error, Icon::Critical};
    case ArchiveResult::PackFailed:
        return {u"Horvane Skin Compress(Main) の保存中にエラーが発生しました。"_s, error, Icon::Critical};
    case ArchiveResult::HeaderRefused:
        return {u"ファイルの処理中にエラーが出ました。"_s, error, Icon::Critical};
    case ArchiveResult::ExtractFailed:
        return {u"Horvane Skin Compress(Main) の解凍中にエラーが発生しました。"_s, error, Icon::Critical};
    case ArchiveResult::NoUserText:
        return {u"再配布を防ぐための入力がされていません (使用者の氏名など)"_s, error, Icon::Critical};
    }
    return {};
}

// Success needs a message of its own because archiveMessage gives an empty one for Ok.
ArchiveMessage packedMessage()
{
    return {u"アーカイブ、及び、保存が完了しました。"_s, u"メッセージ"_s, ArchiveMessage::Icon::Information};
}

} // namespace hv

namespace hv {

QString extractionStageText(ExtractionStage stage)
{
    // Built like archiveMessage: a new stage needs its own case, or it falls through to an empty
    // string.
    switch (stage) {
    case ExtractionStage::Started:
        return u"解凍状況 - 解凍を開始しました"_s;
    case ExtractionStage::ReadingInfo:
        return u"解凍状況 - ファイルの情報を取得中"_s;
    case ExtractionStage::ReadingParts:
        return u"解凍状況 - 部品に関する情報を取得中"_s;
    case ExtractionStage::ReadingPictures:
        return u"解凍状況 - Bitmapの読み込みを開始"_s;
    case ExtractionStage::WritingSkins:
        return u"解凍状況 - スキンファイルを作成中"_s;
    }
    return {};
}

} // namespace hv
