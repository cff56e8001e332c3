/*
 * Turns a request into one line of bytes and back. Both directions use the same two words below,
 * so they cannot drift apart.
 */
#include "clock/platform/clockrequest.h"

#include <QDir>

namespace hv {

namespace {

constexpr QByteArrayView frontLine = "show";
constexpr QByteArrayView openWord = "open ";

} // namespace

QByteArray clockRequestBytes(const ClockRequest &request)
{
    if (request.kind == ClockRequest::Kind::Front)
        return frontLine.toByteArray() + '\n';
    // Percent-encoding writes a newline within the path as %0A, so the only newline byte is the
    // one that ends the request.
    return openWord.toByteArray() + request.path.toUtf8().toPercentEncoding() + '\n';
}

std::optional<ClockRequest> parseClockRequest(QByteArrayView received)
{
    const qsizetype end = received.indexOf('\n');
    // The first newline must also be the last byte, which refuses empty input, a cut-off line and
    // a second request alike.
    if (end < 0 || end != received.size() - 1)
        return std::nullopt;
    const QByteArrayView line = received.first(end);
    if (line == frontLine)
        return ClockRequest{};
    if (!line.startsWith(openWord))
        return std::nullopt;
    // The raw bytes are kept for the comparison below: fromUtf8() replaces invalid sequences
    // instead of failing.
    const QByteArray bytes = QByteArray::fromPercentEncoding(line.sliced(openWord.size()).toByteArray());
    const QString path = QString::fromUtf8(bytes);
    // A path that does not survive the round trip through UTF-8 names some other file.
    if (path.toUtf8() != bytes || path.contains(QChar::Null) || !QDir::isAbsolutePath(path))
        return std::nullopt;
    return ClockRequest{ClockRequest::Kind::Open, path};
}

} // namespace hv
