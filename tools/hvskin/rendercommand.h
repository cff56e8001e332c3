#pragma once

#include "clock/core/settings/settings.h"
#include "skin/model/countdownstate.h"

#include <QDateTime>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <variant>

namespace hv {

// `hvskin render`: one frame of a skin at a given local time.
struct RenderRequest
{
    QString skinPath; // empty: the built-in skin
    QDateTime at;
    Settings settings;
    CountdownState countdownState = CountdownState::Stopped;
    int countdownSeconds = 0;
    QPoint cursor{-1, -1};
    int pressed = 0; // 1..9 in button order, 0 none
    QString output;
};

// The request, or the message that explains what is wrong with the arguments.
std::variant<RenderRequest, QString> parseRenderArguments(const QStringList &arguments);

// Exit code 0 on success, with a notice in *error when a refused skin file gave way to the
// built-in skin; 2 for anything the user must change, with a message on error.
int runRender(const RenderRequest &request, QString *error);

} // namespace hv
