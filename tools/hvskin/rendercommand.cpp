/*
 * Draws a single frame of a skin for a given moment and saves it as a PNG. A table ties each
 * option to a function that checks the value and stores it in the RenderRequest, and
 * parseRenderArguments looks for missing options once all have been applied. runRender then loads
 * the skin, builds the face's state from the request, composes the frame, enlarges it if a zoom is
 * set and writes the file. An apply function may leave a half-filled request behind on a problem,
 * because the parser then returns the message instead of the request.
 */
#include "tools/hvskin/rendercommand.h"

#include "clock/core/face/clockface.h"
#include "clock/core/face/clockreading.h"
#include "skin/render/skinzoom.h"
#include "skin/render/windowshape.h"
#include "tools/hvskin/commandline.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// What is wrong with an option's value; nothing when it is taken.
using Problem = std::optional<QString>;

Problem applySet(RenderRequest &request, const QString &assignment)
{
    return applySetting(request.settings, assignment);
}

Problem applyTime(RenderRequest &request, const QString &value)
{
    request.at = parseLocalTime(value);
    if (!request.at.isValid())
        return u"--at wants \"YYYY-MM-DD hh:mm:ss[.zzz]\", not \"%1\""_s.arg(value);
    return std::nullopt;
}

Problem applyCountdown(RenderRequest &request, const QString &value)
{
    const QStringList parts = value.split(u':');
    bool okState = false, okSeconds = false;
    // QStringList::value gives an empty string for a missing part, so "2" fails at the conversion
    // instead of reading past the end. "2:90" is state 2 with 90 seconds, and "2:90:1" fails on
    // the number of parts.
    const int state = parts.value(0).toInt(&okState);
    request.countdownSeconds = parts.value(1).toInt(&okSeconds);
    if (parts.size() != 2 || !okState || !okSeconds || state < int(CountdownState::Stopped)
        || state > int(CountdownState::Paused) || request.countdownSeconds < 0)
        return u"--countdown wants STATE:SECONDS with STATE 0-4, not \"%1\""_s.arg(value);
    // The cast comes only after the range check, so the enum never receives a number outside its
    // states.
    request.countdownState = CountdownState(state);
    return std::nullopt;
}

Problem applyCursor(RenderRequest &request, const QString &value)
{
    const QStringList parts = value.split(u',');
    bool okX = false, okY = false;
    // Negative coordinates are taken too; the request's default of -1,-1 is itself such a point.
    request.cursor = QPoint(parts.value(0).toInt(&okX), parts.value(1).toInt(&okY));
    if (parts.size() != 2 || !okX || !okY)
        return u"--cursor wants X,Y, not \"%1\""_s.arg(value);
    return std::nullopt;
}

Problem applyPressed(RenderRequest &request, const QString &value)
{
    bool ok = false;
    // The number stays counted from 1 in the request, since 0 there means that no button is
    // pressed.
    request.pressed = value.toInt(&ok);
    if (!ok || request.pressed < 1 || request.pressed > skinButtonCount)
        return u"--pressed wants a button number 1-9, not \"%1\""_s.arg(value);
    return std::nullopt;
}

Problem applyZoom(RenderRequest &request, const QString &value)
{
    bool ok = false;
    const int percent = value.toInt(&ok);
    // SkinZoom decides which steps exist: a percentage is taken only if SkinZoom gives it back
    // unchanged. The list in the message has to follow any change there.
    if (!ok || SkinZoom(percent).percent() != percent)
        return u"--zoom wants 100, 150, 200, 300 or 400, not \"%1\""_s.arg(value);
    // The zoom is kept in the settings and not in a field of its own, and runRender reads it from
    // there.
    request.settings.skinZoom = percent;
    return std::nullopt;
}

Problem applyOutput(RenderRequest &request, const QString &value)
{
    // An empty name passes here and is caught by the check for -o at the end of parsing.
    request.output = value;
    return std::nullopt;
}

// The options of `hvskin render`, each with what its value does to the request.
struct RenderOption
{
    QStringView name;
    QStringView valueName;
    Problem (*apply)(RenderRequest &request, const QString &value);
};
// Both the parser's options and the lookup of their functions come from this table, so a new
// option needs one entry here and its function.
constexpr RenderOption renderOptions[] = {
    {u"at", u"TIME", applyTime},
    {u"set", u"KEY=VALUE", applySet},
    {u"countdown", u"STATE:SECONDS", applyCountdown},
    {u"cursor", u"X,Y", applyCursor},
    {u"pressed", u"N", applyPressed},
    {u"zoom", u"PERCENT", applyZoom},
    {u"o", u"OUT.png", applyOutput},
};

} // namespace

std::variant<RenderRequest, QString> parseRenderArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    for (const RenderOption &option : renderOptions)
        parser.addOption(QCommandLineOption(option.name.toString(), QString(), option.valueName.toString()));
    if (const std::optional<QString> problem = parseCommandArguments(parser, arguments))
        return *problem;
    RenderRequest request;
    for (const auto &[name, value] : optionsInOrder(parser)) {
        // Relies on each name being in renderOptions, which is where the parser got its options.
        // An option declared on the parser in another way would need its own handling before this
        // lookup.
        const auto option = std::find_if(std::begin(renderOptions), std::end(renderOptions),
                                         [&name](const RenderOption &o) { return o.name == name; });
        if (const std::optional<QString> problem = option->apply(request, value))
            return *problem;
    }
    const QStringList skins = parser.positionalArguments();
    if (skins.size() > 1)
        return u"only one skin file can be rendered at a time"_s;
    // With no skin given, value(0) is an empty string, which stands for the built-in skin.
    request.skinPath = skins.value(0);
    // A default QDateTime is invalid and applyTime refuses bad values, so an invalid time here
    // means that --at was not given.
    if (!request.at.isValid())
        return u"--at is required"_s;
    if (request.output.isEmpty())
        return u"-o OUT.png is required"_s;
    return request;
}

int runRender(const RenderRequest &request, QString *error)
{
    std::optional<FaceSkin> face = loadFaceSkin(request.skinPath, request.settings);
    if (!face) {
        *error = u"the built-in skin pictures are missing from this program"_s;
        return 1;
    }
    // A refused skin is drawn as the clock would draw it: the built-in one.
    if (!face->refusal.isEmpty())
        *error = u"%1: %2; drawing the built-in skin"_s.arg(request.skinPath, face->refusal);

    FaceState state;
    state.countdownState = request.countdownState;
    state.countdownSeconds = request.countdownSeconds;
    state.cursor = request.cursor;
    // Buttons count from 1 in the request and from 0 in the state: --pressed 3 sets pressed[2].
    if (request.pressed > 0)
        state.pressed[size_t(request.pressed - 1)] = 1;
    // The milliseconds are cut down to tenths of a second, 0 to 9: 730 ms gives 7.
    const FrameInput input =
        faceInput(readClock(request.at, request.settings), request.at.time().msec() / 100, request.settings, state);
    Frame frame;
    composeFrame(face->skin, input, frame);
    // Enlarged as the clock window shows it; the cursor above is in the skin's own pixels.
    const SkinModel &skin = face->skin;
    const SkinZoom zoom(request.settings.skinZoom);
    // At the identity zoom the composed image is used as it is. Otherwise the enlarging also needs
    // the key colour, worked out from the first background and the transparency mode.
    const QImage shown =
        zoom.isIdentity() ? frame.image : zoom.enlarged(frame.image, shapeKeyColour(skin.background[0], skin.transparencyMode));
    // The format is named outright, so the file is a PNG whatever its suffix says.
    if (!shown.save(request.output, "PNG")) {
        *error = u"cannot write %1"_s.arg(request.output);
        return 1;
    }
    return 0;
}

} // namespace hv
