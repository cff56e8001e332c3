#include "common/filetext.h"

#include <QStringDecoder>

namespace hv {

QString decodeFileText(const QByteArray &bytes)
{
    static constexpr char bom[] = "\xEF\xBB\xBF";
    if (bytes.startsWith(bom))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    return QString::fromUtf8(bytes);
}

bool isValidUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

QString decodeLegacyText(QByteArrayView bytes)
{
    {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString text = utf8(bytes);
        if (!utf8.hasError())
            return text;
    }
    // windows-31j is code page 932 with its vendor extensions; without a converter for it
    // (a Qt without ICU) the decoder is invalid and Latin-1 takes every line.
    QStringDecoder cp932("windows-31j", QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    if (cp932.isValid()) {
        QString text = cp932(bytes);
        if (!cp932.hasError())
            return text;
    }
    return QString::fromLatin1(bytes);
}

} // namespace hv
