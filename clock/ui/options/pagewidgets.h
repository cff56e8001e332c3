#pragma once

#include "widgets/named.h"

#include <QColor>
#include <QRgb>
#include <QString>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

namespace hv {

// The pens of the pages' frame shapes.
inline constexpr QRgb frameDark = qRgb(96, 96, 96);
inline constexpr QRgb frameLight = qRgb(224, 224, 224);

// One line of a groove: a dark line over a light one sets a page's parts apart.
QFrame *frameLine(QWidget *parent, const QString &name, QRgb pen);

// The edit holds one line of a record: whatever enters it (typed, pasted, dropped, set) has its
// line breaks and control characters turned into blanks at once.
void keepOnOneLine(QLineEdit &edit);

// The edit keeps at most its maxLength characters. A paste or a drop that was cut to fit calls
// `tell`; a key typed into a full edit is refused quietly, as in any edit.
void tellWhenCut(QLineEdit &edit, std::function<void()> tell);

// A page's title: the dialog gives it the face and height of font 1.
QLabel *pageTitle(QWidget *page, const QString &name, const QString &text);

} // namespace hv
