#pragma once

#include "clock/platform/fileicons.h"

#include <QColor>
#include <QPixmap>
#include <QStringList>

namespace hv {

// Answers every path with a plain square of `colour`, nothing, or a picture that paints
// nothing, and remembers what it was asked.
class FakeFileIcons final : public FileIcons
{
public:
    enum class Answer { Square, Null, Blank };
    static constexpr QRgb desktopColour = 0xff2080c0;

    QIcon icon(const QString &path) override
    {
        asked.append(path);
        if (answer == Answer::Null)
            return {};
        QPixmap pixmap(size, size);
        pixmap.fill(answer == Answer::Square ? QColor::fromRgb(colour) : QColor(Qt::transparent));
        return QIcon(pixmap);
    }

    Answer answer = Answer::Square;
    QRgb colour = desktopColour;
    int size = 16;
    QStringList asked;
};

} // namespace hv
