#pragma once

#include "clock/core/settings/settings.h"
#include "editor/document/skindocument.h"
#include "editor/preview/previewpictures.h"
#include "skin/file/skinloader.h"
#include "skin/model/countdownstate.h"
#include "skin/render/framecomposer.h"

#include <QDateTime>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <optional>

namespace hv {

// What a preview frame shows besides the document.
struct PreviewMoment
{
    QDateTime at;
    CountdownState countdownState = CountdownState::Stopped;
    int countdownSeconds = 0;
};

// The skin of a document as the clock shows the exported main skin file, under the clock's
// default settings: the same record, the same loader rules (placeholders for unreadable files,
// the built-in skin for one that does not decode), the same face and frame composition.
//
//     PreviewFace face;
//     face.setFields(document.fields, document.baseFolder());
//     const QImage &frame = face.render({QDateTime::currentDateTime()});
class PreviewFace
{
public:
    explicit PreviewFace(PreviewPictures::FileReader reader = readPictureFile);

    // Rebuilds the skin; only bitmap files under paths not seen last time are read.
    void setFields(const SkinDocumentFields &fields, const QString &baseFolder);

    // The frame at that moment; null until fields were set or when the built-in pictures are missing.
    const QImage &render(const PreviewMoment &moment);

    // The clock window's size and shape, both from background 0.
    QSize windowSize() const;
    const QRegion &windowShape() const { return m_shape; }

    // The bitmap files, as the fields name them, that do not decode.
    const QStringList &undecodable() const { return m_undecodable; }
    // Why the clock would show its built-in skin instead; empty when it shows the document's.
    SkinLoadFault fault() const { return m_fault; }

private:
    PreviewPictures m_pictures;
    const Settings m_settings; // the clock's defaults, as `hvskin render` without --set
    std::optional<SkinModel> m_skin;
    SkinLoadFault m_fault = SkinLoadFault::None;
    QStringList m_undecodable;
    QRegion m_shape;
    Frame m_frame;
};

// One line for the author when the clock would not show the document's skin; empty otherwise.
QString previewWarning(const PreviewFace &face);

} // namespace hv
