/*
 * Assembles a complete SkinModel from the program's picture resources and fixed numbers, with no
 * skin file involved. The pictures are loaded first, and a single missing one makes the whole
 * result empty. Only after that check are the tinted copies and the fields filled in.
 */
#include "skin/model/defaultskin.h"

using namespace Qt::StringLiterals;

namespace hv {

QImage builtinPicture(QStringView name)
{
    const QImage image(u":/builtin/"_s.append(name).append(u".bmp"));
    // A null image is returned as it is, so the caller can tell a missing resource by isNull().
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

std::optional<SkinModel> buildDefaultSkin()
{
    SkinModel s;
    // A failed load sets this flag and nothing clears it, so one test after the last load covers
    // them all.
    bool missing = false;
    const auto picture = [&missing](QStringView name) {
        QImage image = builtinPicture(name);
        missing = missing || image.isNull();
        return image;
    };
    const QImage blank = picture(u"blank2");

    s.skinMarker = 0;
    s.transparencyMode = 0;

    s.background.fill(blank);
    s.background[0] = picture(u"base_main");

    s.digitImage = {picture(u"count1"), picture(u"count2"), blank};
    s.stringImage = {picture(u"string1"), blank, blank};
    s.handImage.fill(blank);

    s.buttonImage.fill(blank);
    // Pictures are given just for the four buttons switched on below; the lock button takes two.
    s.buttonImage[size_t(ButtonImage::Minimum)] = picture(u"short_mini");
    s.buttonImage[size_t(ButtonImage::LockOn)] = picture(u"short_lock_on");
    s.buttonImage[size_t(ButtonImage::LockOff)] = picture(u"short_lock_of");
    s.buttonImage[size_t(ButtonImage::Opt)] = picture(u"short_opt");
    s.buttonImage[size_t(ButtonImage::End)] = picture(u"short_end");
    if (missing)
        return std::nullopt;

    // Tinted copies start equal to the pictures; QImage shares the pixels until a tint writes.
    s.backgroundTinted = s.background;
    s.digitImageTinted = s.digitImage;
    s.stringImageTinted = s.stringImage;
    s.buttonImageTinted = s.buttonImage;

    s.digitWidth = {30, 8, 2};
    s.slashWidth = {12, 8, 2};
    s.colonWidth = {12, 8, 2};
    s.weekWidth = {28, 2, 2};
    s.symbolWidth = {16, 2, 2};
    s.digitHeight = {42, 14, 0};
    s.stringHeight = {12, 0, 0};
    s.digitSpaceWidth = {1, 1, 1};
    s.stringSpaceWidth = {1, 1, 1};
    s.analogWidth = {170, 0, 0};
    s.analogHeight = {85, 0, 0};

    s.digitFormat = {u"Hs::Mi"_s, u"Mh//Dy"_s, {}, {}, {}, {}};
    s.stringFormat = {u"2h"_s, u"Wk"_s, {}};
    s.countdownFormat = u"Mn::Se"_s;

    // Every use flag is "0": the built-in skin has no analog hands.
    s.needleStyle.fill("01101010101_01101010101_01101010101_01101010101_01101010101_01101010101");
    s.centreStyle.fill("0101_0101_0101");
    s.chipStyle.fill("0110010101_0110010101_0110010101");
    s.pictureStyle.fill("0100101_0100101_0100101");

    // The second display and the countdown share position (37, 61) and digit set 2. The second
    // display's mode hides it while a countdown is under way, so the two do not overlap.
    s.digitMode = {DisplayOpaque, DisplayOpaqueNoCountdown, DisplayOff, DisplayOff, DisplayOff, DisplayOff};
    s.stringMode = {DisplayOpaque, DisplayOpaque, DisplayOff};
    s.analogMode = {DisplayOff, DisplayOff, DisplayOff};
    s.countdownMode = DisplayOpaque;

    // In SkinButton order, Minimum, Lock, Opt and End are on. Their positions below form a column
    // at x 149, 12 pixels apart, with End on top at y 6.
    s.buttonUse = {0, 0, 1, 0, 0, 0, 1, 1, 1};

    for (int k = 0; k < backgroundCount; ++k)
        s.backNumber[size_t(k)] = k;
    s.backSpan.fill(0);

    s.digitSet = {1, 2, 1, 1, 1, 1};
    s.stringSet = {1, 1, 1};
    s.countdownSet = 2;

    s.digitPos = {QPoint(9, 9), QPoint(37, 61), {}, {}, {}, {}};
    s.stringPos = {QPoint(11, 62), QPoint(88, 62), {}};
    s.analogPos = {};
    s.countdownPos = QPoint(37, 61);
    s.buttonPos = {QPoint(0, 0), QPoint(0, 0), QPoint(149, 18), QPoint(0, 0), QPoint(0, 0),
                   QPoint(0, 0), QPoint(149, 30), QPoint(149, 42), QPoint(149, 6)};
    return s;
}

} // namespace hv
