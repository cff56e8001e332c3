/*
 * Saves a document's fields as a text file with one value per line, and loads them back. The
 * layout table ties each line position to a field through a pointer, and the writer and the parser
 * both walk it, so the two directions keep the same order. Saving turns the fields into strings,
 * refuses line breaks and writes the file atomically. Loading parses into a fresh set of fields
 * and replaces the document's own only after the whole parse has succeeded. Reordering, adding or
 * removing a layout entry changes the file format.
 */
#include "editor/document/workfile.h"

#include "common/atomicfile.h"
#include "common/linefile.h"
#include "common/saferead.h"

#include <QFileInfo>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

// Selects the conversion in both directions. Only a Number line can make a load fail through its
// content; the other kinds accept whatever text they find or ignore it.
enum class LineKind {
    Text,
    Style, // a hand style, whose bytes are the UTF-8 of the line
    Number,
    Flag,
    TopLeft,    // "1" when the top-left pixel gives the transparent colour
    BottomLeft, // written as the opposite of TopLeft, never read
    Reserved,   // written as "1", never read
};

// The kind decides which pointer is set: text for Text, style for Style, none for Reserved, and
// number for the rest. The pointers lead into the fields given to workFileLayout, so that object
// must stay alive and in place while the table is used.
struct WorkLine
{
    LineKind kind;
    QString *text = nullptr;
    int *number = nullptr;
    QByteArray *style = nullptr;
};

// The fields behind each line of the file, in file order; one table serves saving and loading.
std::vector<WorkLine> workFileLayout(SkinDocumentFields &f)
{
    std::vector<WorkLine> lines;
    lines.reserve(workFileLineCount);
    const auto texts = [&lines](auto &values) {
        for (QString &value : values)
            lines.push_back({LineKind::Text, &value});
    };
    const auto numbers = [&lines](auto &values, LineKind kind = LineKind::Number) {
        for (int &value : values)
            lines.push_back({kind, nullptr, &value});
    };
    const auto number = [&lines](int &value, LineKind kind = LineKind::Number) {
        lines.push_back({kind, nullptr, &value});
    };
    const auto styles = [&lines](auto &values) {
        for (QByteArray &value : values)
            lines.push_back({LineKind::Style, nullptr, nullptr, &value});
    };
    const auto positions = [&number](auto &points) {
        for (QPoint &point : points)
            number(point.rx());
        for (QPoint &point : points)
            number(point.ry());
    };

    texts(f.backgroundPath);
    texts(f.digitImagePath);
    texts(f.stringImagePath);
    texts(f.handImagePath);
    texts(f.buttonImagePath);
    // Sizes are grouped by glyph set, with all five values of one set before the next set begins,
    // unlike the arrays below that go out whole.
    for (size_t set = 0; set < glyphSetCount; ++set) {
        for (int *value : {&f.digitWidth[set], &f.slashWidth[set], &f.colonWidth[set], &f.digitSpaceWidth[set],
                           &f.digitHeight[set]})
            number(*value);
    }
    for (size_t set = 0; set < glyphSetCount; ++set) {
        for (int *value : {&f.weekWidth[set], &f.symbolWidth[set], &f.stringSpaceWidth[set], &f.stringHeight[set]})
            number(*value);
    }
    numbers(f.backNumber);
    numbers(f.backSpan);
    number(f.backTransparent, LineKind::Flag);
    number(f.backTransparentTopLeft, LineKind::TopLeft);
    // Shares its field with the line before. On loading only the TopLeft line assigns it, so a
    // file in which the two lines contradict each other follows the first.
    number(f.backTransparentTopLeft, LineKind::BottomLeft);
    numbers(f.digitMode);
    numbers(f.digitSet);
    texts(f.digitFormat);
    positions(f.digitPos);
    numbers(f.stringMode);
    numbers(f.stringSet);
    texts(f.stringFormat);
    positions(f.stringPos);
    numbers(f.analogMode);
    positions(f.analogPos);
    numbers(f.analogWidth);
    numbers(f.analogHeight);
    styles(f.needleStyle);
    styles(f.centreStyle);
    styles(f.chipStyle);
    styles(f.pictureStyle);
    for (HandColourTable *table :
         {&f.needlePen, &f.needleBrush, &f.centrePen, &f.centreBrush, &f.chipPen, &f.chipBrush})
        numbers(*table);
    number(f.countdownMode);
    number(f.countdownSet);
    lines.push_back({LineKind::Text, &f.countdownFormat});
    number(f.countdownPos.rx());
    number(f.countdownPos.ry());
    numbers(f.buttonUse, LineKind::Flag);
    positions(f.buttonPos);
    lines.push_back({LineKind::Text, &f.creditText});
    lines.push_back({LineKind::Text, &f.productId});
    lines.push_back({LineKind::Reserved});
    // The parser checks its input against workFileLineCount but indexes it by the size of this
    // table, so a longer table would read past the end of the list.
    Q_ASSERT(lines.size() == size_t(workFileLineCount));
    return lines;
}

QString flagText(bool on)
{
    return on ? u"1"_s : u"0"_s;
}

// A decimal integer with an optional sign and nothing else: leading zeros are fine, blanks are not.
std::optional<int> parseNumber(const QString &text)
{
    // An empty text and a lone sign both stop at the size check: "" has size 0 with no sign, "-"
    // has size 1 with one.
    const qsizetype digitsFrom = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    if (text.size() == digitsFrom)
        return std::nullopt;
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        // isDigit also accepts decimal digits of other scripts, which lie above '9' in Unicode;
        // the second test leaves only 0 to 9. Checking by hand also rejects blanks, which toInt
        // would skip at either end.
        if (!text.at(i).isDigit() || text.at(i).unicode() > u'9')
            return std::nullopt;
    }
    bool ok = false;
    // Digits alone may still not fit an int: "2147483648" clears ok and counts as no number, while
    // "-07" gives -7.
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

WorkFileResult failure(const char16_t *message, WorkFileFault fault)
{
    return {false, QString::fromUtf16(message), std::move(fault)};
}

} // namespace

QStringList workFileLines(const SkinDocumentFields &fields)
{
    SkinDocumentFields f = fields; // the layout hands out references it may assign through
    QStringList out;
    out.reserve(workFileLineCount);
    for (const WorkLine &line : workFileLayout(f)) {
        switch (line.kind) {
        case LineKind::Text:
            out.append(*line.text);
            break;
        case LineKind::Style:
            out.append(QString::fromUtf8(*line.style));
            break;
        case LineKind::Number:
            out.append(QString::number(*line.number));
            break;
        case LineKind::Flag:
        case LineKind::TopLeft:
            // Only the value 1 is written as "1"; a field holding 2 is saved as "0" and comes back
            // as 0.
            out.append(flagText(*line.number == 1));
            break;
        case LineKind::BottomLeft:
            out.append(flagText(*line.number != 1));
            break;
        case LineKind::Reserved:
            out.append(u"1"_s);
            break;
        }
    }
    return out;
}

std::variant<SkinDocumentFields, WorkFileFault> parseWorkFileLines(const QStringList &lines)
{
    if (lines.size() < workFileLineCount)
        return WorkFileFault{0, u"the file ends after line %1; a work file has %2 lines"_s.arg(lines.size())
                                    .arg(workFileLineCount)};
    SkinDocumentFields fields;
    const std::vector<WorkLine> layout = workFileLayout(fields);
    for (size_t i = 0; i < layout.size(); ++i) {
        const WorkLine &line = layout[i];
        const QString &text = lines.at(qsizetype(i));
        switch (line.kind) {
        case LineKind::Text:
            *line.text = text;
            break;
        case LineKind::Style:
            *line.style = text.toUtf8();
            break;
        case LineKind::Number:
            if (const std::optional<int> value = parseNumber(text))
                *line.number = *value;
            else
                return WorkFileFault{int(i) + 1, u"line %1: \"%2\" is not an integer"_s.arg(i + 1).arg(text)};
            break;
        // Anything but exactly "1" reads as 0, so "01", "1 " and an empty line all clear the flag
        // without an error.
        case LineKind::Flag:
        case LineKind::TopLeft:
            *line.number = text == u"1" ? 1 : 0;
            break;
        case LineKind::BottomLeft:
        case LineKind::Reserved:
            break;
        }
    }
    return fields;
}

std::variant<SkinDocumentFields, WorkFileFault> parseWorkFile(const QByteArray &bytes)
{
    return parseWorkFileLines(parseLines(bytes));
}

WorkFileResult saveWorkFile(SkinDocument &document, const QString &path)
{
    const QStringList lines = workFileLines(document.fields);
    // A line break inside a text would shift every later line of the file.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Checked before the file is touched, so a refused save leaves an existing work file as it
        // was. The fault counts lines from 1, as the parser does.
        if (lines.at(i).contains(u'\r') || lines.at(i).contains(u'\n'))
            return failure(workFileSaveMessage, {int(i) + 1, u"line %1: the text holds a line break"_s.arg(i + 1)});
    }
    QString error;
    if (!writeFileAtomically(path, serializeLines(lines), &error))
        return failure(workFileSaveMessage, {0, u"cannot write %1: %2"_s.arg(path, error)});
    // Set only after a successful write, and made absolute so that baseFolder keeps its meaning if
    // the current directory changes later.
    document.workFilePath = QFileInfo(path).absoluteFilePath();
    return {};
}

WorkFileResult loadWorkFile(SkinDocument &document, const QString &path)
{
    const SafeRead read = readFileSafely(path, workFileMaxBytes);
    if (!read.ok())
        return failure(workFileLoadMessage, {0, u"cannot read %1: %2"_s.arg(path, read.reason)});
    std::variant<SkinDocumentFields, WorkFileFault> parsed = parseWorkFile(read.bytes);
    if (WorkFileFault *fault = std::get_if<WorkFileFault>(&parsed))
        return failure(workFileLoadMessage, std::move(*fault));
    // Reached only with a complete set of fields, so a failed load leaves the document unchanged.
    // The marker, the clamp range and the selections keep their values.
    document.fields = std::move(std::get<SkinDocumentFields>(parsed));
    document.workFilePath = QFileInfo(path).absoluteFilePath();
    return {};
}

} // namespace hv
