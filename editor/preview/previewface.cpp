/*
 * Turns a document's fields into the picture the clock would draw. setFields decodes the bitmaps
 * through m_pictures, has the loader build a model from them and keeps it; render then composes
 * frames from that model into m_frame. So setFields comes first, and again after a change of the
 * fields, as render looks only at the stored model. previewWarning puts the outcome of the last
 * setFields into words.
 */
#include "editor/preview/previewface.h"

#include "clock/core/face/clockface.h"
#include "clock/core/face/clockreading.h"
#include "editor/document/skinexport.h"
#include "skin/render/windowshape.h"

using namespace Qt::StringLiterals;

namespace hv {

PreviewFace::PreviewFace(PreviewPictures::FileReader reader)
    : m_pictures(std::move(reader))
{
}

void PreviewFace::setFields(const SkinDocumentFields &fields, const QString &baseFolder)
{
    const PreviewPictures::Update pictures = m_pictures.update(fields, baseFolder);
    m_undecodable = pictures.undecodable;
    // The bitmap entries are left empty: the loader takes the decoded pictures instead.
    std::optional<SkinLoad> load = loadSkinRecord(skinRecordFromDocument(fields, 0, {}), pictures.pictures);
    m_frame = Frame(); // a new skin is drawn whole, never patched over the last one
    // Without a model the old skin and shape go too, so render returns the blank frame and
    // windowSize an empty size.
    if (!load) {
        m_skin.reset();
        m_fault = SkinLoadFault::None;
        m_shape = QRegion();
        return;
    }
    m_fault = load->fault;
    tintFace(load->model, m_settings);
    // The tint and the shape work on load->model, so both come before the move into m_skin.
    m_shape = windowShapeRegion(load->model.background[0], load->model.transparencyMode);
    m_skin = std::move(load->model);
}

const QImage &PreviewFace::render(const PreviewMoment &moment)
{
    if (!m_skin)
        return m_frame.image;
    FaceState state;
    state.countdownState = moment.countdownState;
    state.countdownSeconds = moment.countdownSeconds;
    // The second argument is the tenth of the second, 0 to 9: 730 ms gives 7.
    const FrameInput input =
        faceInput(readClock(moment.at, m_settings), moment.at.time().msec() / 100, m_settings, state);
    composeFrame(*m_skin, input, m_frame);
    return m_frame.image;
}

QSize PreviewFace::windowSize() const
{
    return m_skin ? m_skin->background[0].size() : QSize();
}

QString previewWarning(const PreviewFace &face)
{
    // Undecodable files are reported ahead of the fault, since they can be named.
    if (!face.undecodable().isEmpty()) {
        QStringList names;
        for (const QString &path : face.undecodable())
            names.append(u"「%1」"_s.arg(path));
        return u"%1 はビットマップとして読めないため、時計は組み込みのスキンを表示します。"_s.arg(names.join(u'、'));
    }
    switch (face.fault()) {
    case SkinLoadFault::None:
        return {};
    case SkinLoadFault::TooManyPixels:
        return u"画像の大きさの合計が大きすぎるため、時計は組み込みのスキンを表示します。"_s;
    default:
        return u"時計はこのスキンを読み込めず、組み込みのスキンを表示します。"_s;
    }
}

} // namespace hv
