#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace hv::skingen {

struct Picture
{
    QString name; // file name without ".bmp"
    QImage image;
};

// Every built-in picture, in file-name order.
std::vector<Picture> builtinPictures();

// Glyph strips (black is transparent).
QImage drawCount1();
QImage drawCount2();
QImage drawString1();

// The face, the skin buttons and the placeholders.
QImage drawBaseMain();
enum class ButtonIcon { Minimum, LockOn, LockOff, Options, End };
QImage drawSkinButton(ButtonIcon icon);
QImage drawBlank(int size);

// Chips and menu images (magenta is transparent).
QImage drawChipMark();
QImage drawChipTest(bool possible);
QImage drawChipBlank();
QImage drawChipMissingFile();
QImage drawChipWeb();
QImage drawChipMail();
QImage drawMenuImage(int index);
inline constexpr int menuImageCount = 16;

} // namespace hv::skingen
