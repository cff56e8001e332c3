#include "clock/platform/clockrequest.h"

#include <QDir>

#include <cstdint>

// Any bytes a stranger writes to the clock's socket parse or are refused; what parses is one of
// the two requests, an open request names an absolute path, and it writes back to bytes that
// parse to the same request.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<hv::ClockRequest> request = hv::parseClockRequest(bytes);
    if (!request)
        return 0;
    if (request->kind == hv::ClockRequest::Kind::Open
        && (!QDir::isAbsolutePath(request->path) || request->path.contains(QChar::Null)))
        __builtin_trap();
    if (hv::parseClockRequest(hv::clockRequestBytes(*request)) != request)
        __builtin_trap();
    return 0;
}
