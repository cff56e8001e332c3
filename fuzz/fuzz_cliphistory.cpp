#include "clock/core/clipboard/cliphistorystore.h"

#include <cstdint>

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// The picture bound of this target: small enough that any input decodes quickly.
constexpr qint64 maxPixels = 1 << 16;

} // namespace

// Any bytes as a history file, text and picture alike. A text has every line ended by CR LF and
// reads back the same once written; a picture is decoded only within its bound and writes and
// reads back at the same size.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const QString text = hv::clipTextFromFile(bytes);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r')
            check(i + 1 < text.size() && text[i + 1] == u'\n');
        else if (text[i] == u'\n')
            check(i > 0 && text[i - 1] == u'\r');
    }
    // A text that itself starts with U+FEFF would be taken for a byte-order mark at file start.
    if (!text.startsWith(QChar(0xFEFF)))
        check(hv::clipTextFromFile(hv::clipTextToFile(text)) == text);

    const QImage picture = hv::clipPictureFromFile(bytes, maxPixels);
    if (!picture.isNull()) {
        check(qint64(picture.width()) * picture.height() <= maxPixels);
        check(hv::clipPictureFromFile(hv::clipPictureToFile(picture), maxPixels).size() == picture.size());
    }
    return 0;
}
