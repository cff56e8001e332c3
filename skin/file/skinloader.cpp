/*
 * Loads a skin from a path, from stored bytes or from a record with decoded pictures, each step
 * handing over to the next. Where the file or its content is refused, the result is the built-in
 * skin together with the fault and a reason for people. An empty optional from the loaders means
 * that the built-in material could not be had either. The cheap checks run before the decoding.
 * readSkinPreview stands apart: it reads only the head of the skin and has no built-in skin to
 * fall back on.
 */
#include "skin/file/skinloader.h"

#include "skin/file/skinbitmap.h"
#include "skin/file/skinfile.h"
#include "skin/file/skinrecordmodel.h"
#include "skin/model/defaultskin.h"

#include "common/saferead.h"

#include <QtConcurrent/QtConcurrentMap>

#include <numeric>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

std::optional<SkinLoad> builtinInstead(SkinLoadFault fault, const QString &reason)
{
    // The fault travels with a usable model, so a caller has to look at the fault to learn that
    // its own skin was not taken.
    std::optional<SkinModel> builtin = buildDefaultSkin();
    if (!builtin)
        return std::nullopt;
    return SkinLoad{std::move(*builtin), fault, reason};
}

std::optional<QByteArray> readWholeFile(const QString &path, SkinLoadFault *fault, QString *reason)
{
    SafeRead read = readFileSafely(path, skinFileMaxBytes);
    // Only a missing file gets its own fault; other read failures, whatever their cause, become
    // Unreadable. Both pointers are written without a check, so neither may be null.
    if (!read.ok()) {
        *fault = read.fault == ReadFault::Missing ? SkinLoadFault::Missing : SkinLoadFault::Unreadable;
        *reason = read.reason;
        return std::nullopt;
    }
    return std::move(read.bytes);
}

// Why the clock would not take the skin of a well-formed record; None when it would.
SkinLoadFault refusal(const SkinFileRecord &record, QString *reason)
{
    const std::optional<SkinInconsistency> broken = record.inconsistency();
    if (!broken)
        return SkinLoadFault::None;
    switch (broken->rule) {
    case SkinInconsistency::Rule::TransparencyModeZero:
        *reason = u"the transparency mode is 0"_s;
        return SkinLoadFault::TransparencyModeZero;
    case SkinInconsistency::Rule::MarkerDiffers:
        *reason = u"marker copy %1 differs from the first (the file is damaged or spliced)"_s.arg(broken->markerCopy);
        return SkinLoadFault::MarkerDiffers;
    }
    return SkinLoadFault::None;
}

QString tooManyPixels(qint64 total)
{
    return u"the pictures hold %1 pixels, more than the %2 a skin may have"_s.arg(total).arg(skinMaxTotalPixels);
}

// Every picture's header is read before any is decoded: a file whose pictures would not decode,
// or would together take more memory than a skin may, costs no decoding at all.
SkinLoadFault pictureRefusal(const std::array<QByteArrayView, skinFilePictureCount> &bytes, QString *reason)
{
    qint64 total = 0;
    for (int i = 0; i < skinFilePictureCount; ++i) {
        // An empty slot is allowed and gets a placeholder later.
        if (bytes[size_t(i)].isEmpty())
            continue;
        const std::optional<QSize> size = skinBitmapSize(bytes[size_t(i)]);
        if (!size) {
            *reason = u"%1 does not decode as a bitmap"_s.arg(skinPictureSlotName(i));
            return SkinLoadFault::PictureDoesNotDecode;
        }
        total += qint64(size->width()) * size->height();
    }
    // Each picture may pass alone and the sum still fail: three of 4000 x 3000 hold 36000000
    // pixels, over the limit of 25165824.
    if (total > skinMaxTotalPixels) {
        *reason = tooManyPixels(total);
        return SkinLoadFault::TooManyPixels;
    }
    return SkinLoadFault::None;
}

// Large skins are mostly decoding; the pictures are independent, so every core takes some.
std::array<QImage, skinFilePictureCount> decodeSkinPictures(const std::array<QByteArrayView, skinFilePictureCount> &bytes)
{
    std::array<QImage, skinFilePictureCount> decoded;
    std::array<int, skinFilePictureCount> slots{};
    // The map hands each task an element, not its position, so the elements are made the slot
    // numbers themselves.
    std::iota(slots.begin(), slots.end(), 0);
    // Tasks need no lock, as each writes only its own slot of decoded. The call returns when all
    // are done, which keeps the captured references valid.
    QtConcurrent::blockingMap(slots, [&](int i) {
        if (!bytes[size_t(i)].isEmpty())
            decoded[size_t(i)] = decodeSkinBitmap(bytes[size_t(i)]);
    });
    return decoded;
}

} // namespace

std::optional<SkinLoad> loadSkinFile(const QString &path)
{
    SkinLoadFault fault = SkinLoadFault::None;
    QString reason;
    std::optional<QByteArray> stored = readWholeFile(path, &fault, &reason);
    if (!stored)
        return builtinInstead(fault, reason);
    // Moved, not copied, so the parser can unscramble in the same buffer.
    return loadSkinBytes(std::move(*stored));
}

std::optional<SkinLoad> loadSkinBytes(QByteArray stored)
{
    // Has to outlive the decoding below, because the picture views point into the bytes it owns.
    const SkinParseViewResult parsed = parseSkinFileView(std::move(stored));
    if (!parsed.view) {
        const SkinLoadFault fault =
            parsed.fault == SkinParseFault::Truncated ? SkinLoadFault::Truncated : SkinLoadFault::BadLength;
        return builtinInstead(fault, parsed.message);
    }
    const SkinFileRecord &record = parsed.view->record;
    QString reason;
    // Checked before any picture is decoded: a refused file costs no decoding.
    if (const SkinLoadFault fault = refusal(record, &reason); fault != SkinLoadFault::None)
        return builtinInstead(fault, reason);
    if (const SkinLoadFault fault = pictureRefusal(parsed.view->pictures, &reason); fault != SkinLoadFault::None)
        return builtinInstead(fault, reason);

    const std::array<QImage, skinFilePictureCount> decoded = decodeSkinPictures(parsed.view->pictures);
    DecodedSkinPictures pictures;
    for (int i = 0; i < skinFilePictureCount; ++i) {
        // Empty slots stay without a value, while a picture the decoder refused is passed on as a
        // null image. loadSkinRecord treats the two differently.
        if (!parsed.view->pictures[size_t(i)].isEmpty())
            pictures[size_t(i)] = decoded[size_t(i)];
    }
    return loadSkinRecord(record, pictures);
}

std::optional<SkinLoad> loadSkinRecord(const SkinFileRecord &record, const DecodedSkinPictures &pictures)
{
    QString reason;
    // Checked again for callers that come here directly with a record and have not been through
    // loadSkinBytes.
    if (const SkinLoadFault fault = refusal(record, &reason); fault != SkinLoadFault::None)
        return builtinInstead(fault, reason);
    qint64 total = 0;
    for (int i = 0; i < skinFilePictureCount; ++i) {
        const std::optional<QImage> &picture = pictures[size_t(i)];
        // A value holding a null image is a failed decode and refuses the skin; no value at all is
        // merely an empty slot.
        if (picture && picture->isNull())
            return builtinInstead(SkinLoadFault::PictureDoesNotDecode,
                                  u"%1 does not decode as a bitmap"_s.arg(skinPictureSlotName(i)));
        if (picture)
            total += qint64(picture->width()) * picture->height();
    }
    // Counted from the decoded images this time, since a direct caller's pictures have had no
    // header check here.
    if (total > skinMaxTotalPixels)
        return builtinInstead(SkinLoadFault::TooManyPixels, tooManyPixels(total));

    const QImage backgroundPlaceholder = builtinPicture(u"blank1");
    const QImage otherPlaceholder = builtinPicture(u"blank2");
    // Without the placeholders empty slots could not be filled, so the load gives up even if this
    // skin has no empty slot.
    if (backgroundPlaceholder.isNull() || otherPlaceholder.isNull())
        return std::nullopt;

    SkinLoad load;
    // A reference into the result: the slot pointers below write straight into the model that is
    // returned.
    SkinModel &model = load.model;
    applySkinRecordFields(record, model);
    model.skinMarker = record.marker;
    for (int i = 0; i < skinFilePictureCount; ++i) {
        // The backgrounds come first in slot order, so the index alone decides which placeholder
        // fits.
        const QImage picture = pictures[size_t(i)].value_or(i < backgroundCount ? backgroundPlaceholder : otherPlaceholder);
        const SkinPictureSlot slot = skinPictureSlot(model, i);
        *slot.picture = picture;
        // Only some slots have a tinted copy; it starts out equal to the plain picture.
        if (slot.tinted)
            *slot.tinted = picture; // recoloured later by the tints
    }
    return load;
}

std::optional<SkinPreview> readSkinPreview(const QString &path)
{
    SkinLoadFault fault = SkinLoadFault::None;
    QString reason;
    const std::optional<QByteArray> stored = readWholeFile(path, &fault, &reason);
    // The fault and the reason are dropped, so a caller learns only that there is no preview.
    if (!stored)
        return std::nullopt;
    const std::optional<SkinFilePreview> head = parseSkinFilePreview(*stored);
    if (!head)
        return std::nullopt;
    // An empty slot shows the same placeholder that loadSkinRecord would put there, while bytes
    // that do not decode end without a preview.
    const QImage background =
        head->background0.isEmpty() ? builtinPicture(u"blank1") : decodeSkinBitmap(head->background0);
    if (background.isNull())
        return std::nullopt;
    return SkinPreview{background, head->transparencyMode};
}

} // namespace hv
