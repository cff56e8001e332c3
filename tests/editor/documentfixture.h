/*
 * Fills a set of skin document fields with recognisable values for tests that compare documents.
 * One running counter feeds small generic lambdas, one for each kind of value, and the order of
 * the calls fixes which number lands where. Flags, colours and a few single texts are set apart
 * from it, as they have ranges or forms of their own.
 */
#pragma once

#include "editor/document/skindocument.h"

#include <QString>

namespace documentfixture {

// A document whose every field holds a value of its own, so that two fields swapped on the way
// through a file show. Flags stay 0 or 1 and colour components 0..255, as the files keep them.
inline hv::SkinDocumentFields distinctFields()
{
    hv::SkinDocumentFields f;
    int next = 1;
    // The counter is captured by reference, so numbering goes on from one field to the next
    // instead of starting again.
    const auto numbers = [&next](auto &values) {
        for (int &value : values)
            value = next++;
    };
    const auto texts = [&next](auto &values, const QString &prefix) {
        for (QString &text : values)
            text = prefix + QString::number(next++);
    };
    const auto points = [&next](auto &values) {
        for (QPoint &point : values) {
            // The offset of 1000 keeps x and y apart: a count of 40 gives (40, 1040), so swapped
            // coordinates show too.
            point = QPoint(next, next + 1000);
            ++next;
        }
    };
    texts(f.backgroundPath, QStringLiteral("背景/b"));
    texts(f.digitImagePath, QStringLiteral("digits "));
    texts(f.stringImagePath, QStringLiteral("strings"));
    texts(f.handImagePath, QStringLiteral("hands"));
    texts(f.buttonImagePath, QStringLiteral("/abs/button"));
    f.backTransparent = 1;
    f.backTransparentTopLeft = 0;
    f.creditText = QStringLiteral("© 作者 Ann");
    f.productId = QStringLiteral("prod-42");
    // The braced list needs one common pointer type; a field of another type has to get its own
    // call to numbers.
    for (auto *set : {&f.digitWidth, &f.slashWidth, &f.colonWidth, &f.weekWidth, &f.symbolWidth, &f.digitHeight,
                      &f.stringHeight, &f.digitSpaceWidth, &f.stringSpaceWidth, &f.analogWidth, &f.analogHeight})
        numbers(*set);
    texts(f.digitFormat, QStringLiteral("yy/"));
    texts(f.stringFormat, QStringLiteral("曜"));
    const auto styles = [&next](auto &values, const QByteArray &prefix) {
        for (QByteArray &style : values)
            style = prefix + QByteArray::number(next++);
    };
    styles(f.needleStyle, "n");
    styles(f.centreStyle, "c");
    styles(f.chipStyle, "p");
    styles(f.pictureStyle, "q");
    f.countdownFormat = QStringLiteral("mm:ss");
    numbers(f.digitMode);
    numbers(f.stringMode);
    numbers(f.analogMode);
    f.countdownMode = next++;
    // Gives 1, 0, 1, 0 and so on, because the counter would leave the range of a flag.
    for (size_t i = 0; i < f.buttonUse.size(); ++i)
        f.buttonUse[i] = int(i % 2 == 0);
    numbers(f.backNumber);
    numbers(f.digitSet);
    numbers(f.stringSet);
    f.countdownSet = next++;
    numbers(f.backSpan);
    int colour = 3;
    for (auto *table : {&f.needlePen, &f.needleBrush, &f.centrePen, &f.centreBrush, &f.chipPen, &f.chipBrush}) {
        // Components run 10, 17, 24 up to 255 and then go on at 6. As 7 and 256 share no factor, a
        // value comes back only after 256 components.
        for (int &component : *table)
            component = (colour += 7) % 256;
    }
    points(f.digitPos);
    points(f.stringPos);
    points(f.analogPos);
    // The negative y checks that a sign survives. The counter is advanced by hand below, or the
    // first button would get the same x.
    f.countdownPos = QPoint(next, -next);
    ++next;
    points(f.buttonPos);
    return f;
}

} // namespace documentfixture
