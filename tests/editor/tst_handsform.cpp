// The hands editor's values without widgets: the style strings they are read from and written to,
// and the working copy of one clock's colours.
#include "documentfixture.h"

#include "editor/document/handsform.h"
#include "skin/model/handstyle.h"

#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace hv;

using FormEdit = std::function<void(HandsForm &)>;
// A row carries the change to a default form rather than a whole form. Qt Test passes column
// values through QVariant, so both types need this declaration, and it has to stand at global
// scope.
Q_DECLARE_METATYPE(FormEdit)
Q_DECLARE_METATYPE(HandStyles)

namespace {

// These index HandsForm::hands, give the order of the hands in the style strings, and are the hand
// number in a SwatchId.
constexpr int hour = 0, minute = 1, second = 2;

// The four strings are needle, centre, chip and picture. The needle string has six groups because
// each hand has a needle and a root: hour needle, hour root, minute needle and so on. A group
// starts with its use digit, so here every part is switched off.
const HandStyles defaultStyles{u"01101010101_01101010101_01101010101_01101010101_01101010101_01101010101"_s,
                               u"0101_0101_0101"_s, u"0110010101_0110010101_0110010101"_s,
                               u"0100101_0100101_0100101"_s};

// The layout the clock reads: digits only, groups of fixed length joined by "_".
bool wellFormed(const HandStyles &styles)
{
    // Use, design and shape take one digit each, the two widths and the two halves of the length
    // two digits each: 3 + 4 * 2 = 11.
    static const QRegularExpression needle(u"^[0-9]{11}(_[0-9]{11}){5}$"_s);
    static const QRegularExpression centre(u"^[0-9]{4}(_[0-9]{4}){2}$"_s);
    // Four single digits, the last of them the reverse flag, then width and length: 4 + 3 * 2 =
    // 10.
    static const QRegularExpression chip(u"^[0-9]{10}(_[0-9]{10}){2}$"_s);
    // Use, picture number and reverse flag, then the length: 3 + 2 * 2 = 7.
    static const QRegularExpression picture(u"^[0-9]{7}(_[0-9]{7}){2}$"_s);
    return needle.match(styles.needle).hasMatch() && centre.match(styles.centre).hasMatch()
           && chip.match(styles.chip).hasMatch() && picture.match(styles.picture).hasMatch();
}

HandStyles withNeedle(const QString &needle)
{
    HandStyles styles = defaultStyles;
    styles.needle = needle;
    return styles;
}

} // namespace

// Qt Test runs a slot once for each row its _data partner adds. Reading and writing are checked
// against literal strings first, so that a mistake made alike in both directions cannot cancel
// itself out.
class TestHandsForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new document's strings are the form's defaults, both ways.
    void defaults()
    {
        const SkinDocumentFields fields;
        for (int clock = 0; clock < analogClockCount; ++clock) {
            QCOMPARE(handStylesOf(fields, clock), defaultStyles);
            QCOMPARE(handsFormFromStyles(handStylesOf(fields, clock)), HandsForm());
        }
        QCOMPARE(stylesFromHandsForm(HandsForm()), defaultStyles);
    }

    void written_data()
    {
        QTest::addColumn<FormEdit>("edit");
        QTest::addColumn<HandStyles>("styles");
        // False where the form holds values out of range: reading then gives the corrected values,
        // not the ones that were set.
        QTest::addColumn<bool>("readsBack");

        QTest::newRow("hour needle width 7")
            << FormEdit([](HandsForm &f) { f.hands[hour].needle.lineWidth = 7; })
            << withNeedle(u"01107010101_01101010101_01101010101_01101010101_01101010101_01101010101"_s) << true;
        // The root of hand h is group 2 * h + 1, counted from 0, so the minute root is group 3.
        // Its digits split as 1 2 5 10 23 45 99.
        QTest::newRow("minute root, every field")
            << FormEdit([](HandsForm &f) { f.hands[minute].root = {true, 2, 5, 10, 23, 45, 99}; })
            << withNeedle(u"01101010101_01101010101_01101010101_12510234599_01101010101_01101010101"_s) << true;
        HandStyles centre = defaultStyles;
        centre.centre = u"0101_0101_1242"_s;
        QTest::newRow("second centre")
            << FormEdit([](HandsForm &f) { f.hands[second].centre = {true, 2, 42}; }) << centre << true;
        HandStyles chip = defaultStyles;
        // Split as 1 2 4 1 10 02 03: the reversed flag becomes a digit, and numbers below ten get
        // a leading zero.
        chip.chip = u"0110010101_1241100203_0110010101"_s;
        QTest::newRow("minute chip")
            << FormEdit([](HandsForm &f) { f.hands[minute].chip = {true, 2, 4, true, 10, 2, 3}; }) << chip << true;
        HandStyles picture = defaultStyles;
        picture.picture = u"1310512_0100101_0100101"_s;
        QTest::newRow("hour picture 3 reversed")
            << FormEdit([](HandsForm &f) { f.hands[hour].picture = {true, 3, true, 5, 12}; }) << picture << true;
        // Writing takes the nearest allowed value: 7 becomes 2 and 9 becomes 5 for the choices,
        // 100 and 1000 become 99, and -4 and 0 become 01. A number longer than two digits would
        // push all later groups out of place. In the second hand's picture, 9 becomes 3 and the
        // denominator 0 becomes 01.
        HandStyles clamped = withNeedle(u"02599990101_01101010101_01101010101_01101010101_01101010101_01101010101"_s);
        clamped.picture = u"0100101_0100101_0301001"_s;
        QTest::newRow("out of range values are brought into range")
            << FormEdit([](HandsForm &f) {
                   f.hands[hour].needle = {false, 7, 9, 100, 1000, -4, 0};
                   f.hands[second].picture = {false, 9, false, 10, 0};
               })
            << clamped << false;
    }

    // Each control lands in its own characters, with two digits for a number.
    void written()
    {
        QFETCH(FormEdit, edit);
        QFETCH(HandStyles, styles);
        QFETCH(bool, readsBack);
        HandsForm form;
        edit(form);
        QCOMPARE(stylesFromHandsForm(form), styles);
        if (readsBack)
            QCOMPARE(handsFormFromStyles(styles), form);
    }

    // The renderer's own reader sees in a written string what the form held.
    void renderReadsWhatIsWritten()
    {
        HandsForm form;
        // The numbers within a part differ from each other, so two swapped fields would show.
        form.hands[second].root = {true, 2, 3, 4, 56, 7, 89};
        form.hands[minute].centre = {true, 1, 33};
        form.hands[hour].chip = {true, 2, 5, true, 11, 22, 98};
        form.hands[second].picture = {true, 2, true, 40, 50};
        const HandStyles styles = stylesFromHandsForm(form);
        const QByteArray needle = styles.needle.toLatin1();
        // The reader finds a group by its offset in the string. The second hand's root is the last
        // group, so a wrong length in an earlier one would show here.
        const auto root = parseNeedle(needle, 5 * needleGroupStep);
        QVERIFY(root && groupUsed(needle, 5 * needleGroupStep));
        // Choices come back as characters, two-digit values as integers.
        QCOMPARE(root->design, '2');
        QCOMPARE(root->shape, '3');
        QCOMPARE(root->lineWidth, 4);
        QCOMPARE(root->overallWidth, 56);
        QCOMPARE(root->length.numerator, 7);
        QCOMPARE(root->length.denominator, 89);
        // The second hand's needle, just before the root, was left unused; its use digit must not
        // be mixed up with the root's.
        QVERIFY(!groupUsed(needle, 4 * needleGroupStep));
        const auto centre = parseCentre(styles.centre.toLatin1(), 1 * centreGroupStep);
        QVERIFY(centre);
        QCOMPARE(centre->width, 33);
        const auto chip = parseChip(styles.chip.toLatin1(), 0);
        QVERIFY(chip);
        QCOMPARE(chip->shape, '5');
        QCOMPARE(chip->reverse, '1');
        QCOMPARE(chip->length.denominator, 98);
        const auto picture = parsePicture(styles.picture.toLatin1(), 2 * pictureGroupStep);
        QVERIFY(picture);
        QCOMPARE(picture->picture, '2');
        QCOMPARE(picture->length.numerator, 40);
    }

    void malformed_data()
    {
        QTest::addColumn<HandStyles>("styles");
        QTest::addColumn<FormEdit>("expected");

        const FormEdit none([](HandsForm &) {});
        QTest::newRow("empty") << HandStyles() << none;
        QTest::newRow("no digits") << HandStyles{u"garbage"_s, u"?"_s, u"_____"_s, u"ÿÿÿÿ"_s} << none;
        // Read as 1 1 2 07; the length and the overall width are missing and fall back to 1.
        QTest::newRow("cut inside the first group")
            << withNeedle(u"11207"_s) << FormEdit([](HandsForm &f) { f.hands[hour].needle = {true, 1, 2, 7, 1, 1, 1}; });
        // The last number has a single digit left and counts as 9, not as 90 and not as the
        // default.
        QTest::newRow("cut inside a number")
            << withNeedle(u"1120709"_s) << FormEdit([](HandsForm &f) { f.hands[hour].needle = {true, 1, 2, 7, 9, 1, 1}; });
        // Reading treats a bad design or shape differently from writing: 9, 0 and 6 become the
        // default 1, not the nearest allowed value.
        QTest::newRow("choices out of range")
            << withNeedle(u"19007991010_10601010101"_s) << FormEdit([](HandsForm &f) {
                   f.hands[hour].needle = {true, 1, 1, 7, 99, 10, 10};
                   f.hands[hour].root.use = true;
               });
        // The numbers are "1x", " 5", "-3" and "00". A leading blank is accepted, giving 5; the
        // others end up as 1.
        QTest::newRow("numbers that are no numbers or zero")
            << withNeedle(u"1111x 5-300"_s) << FormEdit([](HandsForm &f) { f.hands[hour].needle = {true, 1, 1, 1, 5, 1, 1}; });
        // Full-width digits are digits to Unicode but not to the clock, so even the use digit does
        // not count.
        QTest::newRow("wide digits")
            << withNeedle(u"１１２０７０１０１０１"_s) << none;
        HandStyles picture = defaultStyles;
        // Unlike a needle's design, picture number 9 is brought down to 3. "5x" is no number and
        // gives 1 rather than 5. The minute group has its use digit and nothing else that can be
        // read.
        picture.picture = u"1905x99_1_"_s;
        QTest::newRow("picture number and flags")
            << picture << FormEdit([](HandsForm &f) {
                   f.hands[hour].picture = {true, 3, false, 1, 99};
                   f.hands[minute].picture.use = true;
               });
        HandStyles longer = defaultStyles;
        longer.centre = u"1299_0101_0101_7777_x"_s;
        QTest::newRow("more groups than there are hands")
            << longer << FormEdit([](HandsForm &f) { f.hands[hour].centre = {true, 2, 99}; });
    }

    // A hand-edited string keeps what can be read and form defaults for the rest, and is written
    // back in the layout the clock reads.
    void malformed()
    {
        QFETCH(HandStyles, styles);
        QFETCH(FormEdit, expected);
        HandsForm form;
        expected(form);
        const HandsForm read = handsFormFromStyles(styles);
        QCOMPARE(read, form);
        const HandStyles written = stylesFromHandsForm(read);
        QVERIFY2(wellFormed(written), qPrintable(written.needle + u' ' + written.centre + u' ' + written.chip + u' '
                                                 + written.picture));
        // Writing what was read must settle the string: a second reading gives the same form.
        QCOMPARE(handsFormFromStyles(written), read);
    }

    void swatchCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("part"); // 0: no swatch
        QTest::addColumn<int>("hand");
        // A code is 10 * part + hand + 1, so 23 is part 2, the centre, of hand 2, the second hand.
        QTest::newRow("hour needle") << 11 << int(HandPart::Needle) << hour;
        QTest::newRow("second centre") << 23 << int(HandPart::Centre) << second;
        QTest::newRow("minute chip") << 32 << int(HandPart::Chip) << minute;
        // These lie just outside the valid codes: 10 would be hand -1, 14 a fourth hand, 41 a
        // fourth part. -11 and 111 catch a decoder that drops the sign or the hundreds.
        for (const int code : {0, 10, 14, 20, 30, 34, 41, -11, 111})
            QTest::addRow("code %d", code) << code << 0 << 0;
    }

    void swatchCodes()
    {
        QFETCH(int, code);
        QFETCH(int, part);
        QFETCH(int, hand);
        const std::optional<SwatchId> id = swatchFromCode(code);
        QCOMPARE(id.has_value(), part != 0);
        if (id) {
            QCOMPARE(int(id->part), part);
            QCOMPARE(id->hand, hand);
            QCOMPARE(id->code(), code);
        }
    }

    void colours_data()
    {
        QTest::addColumn<int>("clock");
        for (int clock = 0; clock < analogClockCount; ++clock)
            QTest::addRow("clock %d", clock + 1) << clock;
    }

    // The working copy holds the clock's own components, and writing it back changes those and no
    // other clock's.
    void colours()
    {
        QFETCH(int, clock);
        const SkinDocumentFields before = documentfixture::distinctFields();
        ClockColours colours = ClockColours::copyOut(before, clock);

        const ColourPair minuteChip = colours.swatch({HandPart::Chip, minute});
        QCOMPARE(minuteChip.pen, (Rgb{before.chipPen[colourIndex(clock, minute, 0)], before.chipPen[colourIndex(clock, minute, 1)],
                                      before.chipPen[colourIndex(clock, minute, 2)]}));
        QCOMPARE(minuteChip.brush.blue, before.chipBrush[colourIndex(clock, minute, 2)]);
        QCOMPARE(colours.swatch({HandPart::Needle, hour}).pen.red, before.needlePen[colourIndex(clock, hour, 0)]);
        QCOMPARE(colours.swatch({HandPart::Centre, second}).brush.green, before.centreBrush[colourIndex(clock, second, 1)]);

        // Copying out and straight back must change nothing, which is checked before any swatch is
        // set.
        SkinDocumentFields unchanged = before;
        colours.copyBack(unchanged, clock);
        QCOMPARE(unchanged, before);

        // Every swatch of the clock gets values of its own: part p, hand h as 100 p + 10 h + colour.
        for (int part = 1; part <= handPartCount; ++part) {
            for (int hand = 0; hand < handCount; ++hand) {
                // The minute chip, for example, gets pen 310, 311, 312 and brush 315, 316, 317. No
                // two components of the clock share a value, so one stored in the wrong place is
                // noticed.
                const int base = 100 * part + 10 * hand;
                colours.setSwatch({HandPart(part), hand}, {{base, base + 1, base + 2}, {base + 5, base + 6, base + 7}});
            }
        }
        SkinDocumentFields after = before;
        colours.copyBack(after, clock);
        // The expected tables are filled through colourIndex directly, not through ClockColours,
        // so both sides do not rest on the same code. The brush bases carry the offset 5 used
        // above.
        const std::array<std::pair<HandColourTable SkinDocumentFields::*, int>, 6> tables{{
            {&SkinDocumentFields::needlePen, 100}, {&SkinDocumentFields::needleBrush, 105},
            {&SkinDocumentFields::centrePen, 200}, {&SkinDocumentFields::centreBrush, 205},
            {&SkinDocumentFields::chipPen, 300},   {&SkinDocumentFields::chipBrush, 305},
        }};
        SkinDocumentFields expected = before;
        for (const auto &[table, base] : tables) {
            for (int hand = 0; hand < handCount; ++hand) {
                for (int colour = 0; colour < 3; ++colour)
                    (expected.*table)[colourIndex(clock, hand, colour)] = base + 10 * hand + colour;
            }
        }
        QCOMPARE(after, expected);
    }

    // Storing a clock's hands writes its four strings and colours; the other clocks keep theirs,
    // even strings that were never well-formed.
    void storeClockHandsTouchesOneClock()
    {
        SkinDocumentFields before = documentfixture::distinctFields();
        // This is the string of the clock being stored. It has no readable digit, so the form
        // starts from the defaults.
        before.chipStyle[1] = "broken";
        ClockHands hands = clockHandsOf(before, 1);
        hands.form.hands[second].chip.width = 7;
        hands.colours.setSwatch({HandPart::Needle, hour}, {{1, 2, 3}, {4, 5, 6}});
        SkinDocumentFields after = before;
        storeClockHands(after, 1, hands);

        SkinDocumentFields expected = before;
        setHandStyles(expected, 1, stylesFromHandsForm(hands.form));
        for (int colour = 0; colour < 3; ++colour) {
            expected.needlePen[colourIndex(1, hour, colour)] = colour + 1;
            expected.needleBrush[colourIndex(1, hour, colour)] = colour + 4;
        }
        QCOMPARE(after, expected);
        // The broken string is replaced as a whole: default groups, with the width 07 in the
        // second hand's.
        QCOMPARE(after.chipStyle[1], "0110010101_0110010101_0110070101");
    }
};

// Nothing here needs a window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestHandsForm)
#include "tst_handsform.moc"
