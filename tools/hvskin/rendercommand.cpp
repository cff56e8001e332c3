#include "tools/hvskin/rendercommand.h"

#include "clock/core/clockface.h"
#include "clock/core/clockreading.h"
#include "clock/core/settingkeys.h"

using namespace Qt::StringLiterals;

namespace hv {

namespace {

QDateTime parseTime(const QString &text)
{
    for (const QString &format : {u"yyyy-MM-dd HH:mm:ss.zzz"_s, u"yyyy-MM-dd HH:mm:ss"_s}) {
        const QDateTime at = QDateTime::fromString(text, format);
        if (at.isValid())
            return at;
    }
    return {};
}

std::optional<QString> applySetting(Settings &settings, const QString &assignment)
{
    const qsizetype eq = assignment.indexOf(u'=');
    if (eq <= 0)
        return u"--set wants KEY=VALUE, not \"%1\""_s.arg(assignment);
    const QString key = assignment.left(eq);
    const QString value = assignment.mid(eq + 1);
    const SettingKey *row = findSettingKey(key);
    if (!row)
        return u"unknown settings key \"%1\""_s.arg(key);
    if (row->text) {
        settings.*row->text = value;
        return std::nullopt;
    }
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok)
        return u"the value of %1 must be an integer, not \"%2\""_s.arg(key, value);
    settings.*row->number = number;
    return std::nullopt;
}

} // namespace

std::variant<RenderRequest, QString> parseRenderArguments(const QStringList &arguments)
{
    RenderRequest request;
    bool haveTime = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        const auto next = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments.at(++i);
        };
        if (arg == u"--at" || arg == u"--set" || arg == u"--countdown" || arg == u"--cursor" || arg == u"--pressed"
            || arg == u"-o") {
            const std::optional<QString> value = next();
            if (!value)
                return u"%1 needs a value"_s.arg(arg);
            if (arg == u"--at") {
                request.at = parseTime(*value);
                if (!request.at.isValid())
                    return u"--at wants \"YYYY-MM-DD hh:mm:ss[.zzz]\", not \"%1\""_s.arg(*value);
                haveTime = true;
            } else if (arg == u"--set") {
                if (const std::optional<QString> problem = applySetting(request.settings, *value))
                    return *problem;
            } else if (arg == u"--countdown") {
                const QStringList parts = value->split(u':');
                bool okState = false, okSeconds = false;
                request.countdownState = parts.value(0).toInt(&okState);
                request.countdownSeconds = parts.value(1).toInt(&okSeconds);
                if (parts.size() != 2 || !okState || !okSeconds || request.countdownState < 0
                    || request.countdownState > 4 || request.countdownSeconds < 0)
                    return u"--countdown wants STATE:SECONDS with STATE 0-4, not \"%1\""_s.arg(*value);
            } else if (arg == u"--cursor") {
                const QStringList parts = value->split(u',');
                bool okX = false, okY = false;
                request.cursor = QPoint(parts.value(0).toInt(&okX), parts.value(1).toInt(&okY));
                if (parts.size() != 2 || !okX || !okY)
                    return u"--cursor wants X,Y, not \"%1\""_s.arg(*value);
            } else if (arg == u"--pressed") {
                bool ok = false;
                request.pressed = value->toInt(&ok);
                if (!ok || request.pressed < 1 || request.pressed > skinButtonCount)
                    return u"--pressed wants a button number 1-9, not \"%1\""_s.arg(*value);
            } else {
                request.output = *value;
            }
        } else if (arg.startsWith(u'-')) {
            return u"unknown option %1"_s.arg(arg);
        } else if (request.skinPath.isEmpty()) {
            request.skinPath = arg;
        } else {
            return u"only one skin file can be rendered at a time"_s;
        }
    }
    if (!haveTime)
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
    if (request.pressed > 0)
        state.pressed[size_t(request.pressed - 1)] = 1;
    const FrameInput input =
        faceInput(readClock(request.at, request.settings), request.at.time().msec() / 100, request.settings, state);
    Frame frame;
    composeFrame(face->skin, input, frame);
    if (!frame.image.save(request.output, "PNG")) {
        *error = u"cannot write %1"_s.arg(request.output);
        return 1;
    }
    return 0;
}

} // namespace hv
