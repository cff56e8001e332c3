// Renders an application icon drawn as SVG into the PNG sizes of the hicolor theme, each into
// OUTDIR/NxN/apps/NAME.png, so the installed tree takes the folders as they are.
// usage: iconrender ICON.svg OUTDIR NAME SIZE...
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int maxSize = 1024;

int fail(const QString &message)
{
    QTextStream(stderr) << "iconrender: " << message << '\n';
    return 1;
}

std::optional<int> parseSize(const QString &word)
{
    bool ok = false;
    const int size = word.toInt(&ok);
    if (!ok || size < 1 || size > maxSize)
        return std::nullopt;
    return size;
}

// The drawing scaled to fill a square of the given size, centred when it is not square itself.
QImage render(QSvgRenderer &svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QSizeF drawing = svg.viewBoxF().size();
    const qreal scale = size / qMax(drawing.width(), drawing.height());
    const QSizeF scaled = drawing * scale;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(QPointF((size - scaled.width()) / 2, (size - scaled.height()) / 2), scaled));
    return image;
}

// A PNG replaced only when it is whole, so an interrupted build leaves no half icon for the
// next build to take as current.
bool save(const QImage &image, const QString &path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 4)
        return fail(u"usage: iconrender ICON.svg OUTDIR NAME SIZE..."_s);
    const QString &svgPath = args[0];
    const QString &outDir = args[1];
    const QString &name = args[2];

    QList<int> sizes;
    for (const QString &word : args.mid(3)) {
        const std::optional<int> size = parseSize(word);
        if (!size)
            return fail(u"%1 is no icon size (1 to %2)"_s.arg(word).arg(maxSize));
        sizes.append(*size);
    }

    QSvgRenderer svg(svgPath);
    if (!svg.isValid())
        return fail(u"%1 is no SVG drawing Qt can render"_s.arg(svgPath));
    if (svg.viewBoxF().isEmpty())
        return fail(u"%1 has an empty view box"_s.arg(svgPath));

    for (const int size : sizes) {
        const QString folder = u"%1/%2x%2/apps"_s.arg(outDir).arg(size);
        const QString path = u"%1/%2.png"_s.arg(folder, name);
        if (!QDir().mkpath(folder) || !save(render(svg, size), path))
            return fail(u"cannot write %1"_s.arg(path));
    }
    return 0;
}
