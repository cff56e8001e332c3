#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace hv {

// What a later start of the clock asks of the one that owns the data folder, as one line:
//     show\n        come to the front
//     open PATH\n   show the skin file at PATH and come to the front; PATH is UTF-8, percent-encoded
struct ClockRequest
{
    enum class Kind { Front, Open };

    Kind kind = Kind::Front;
    QString path; // Open only: absolute, no NUL

    friend bool operator==(const ClockRequest &, const ClockRequest &) = default;
};

QByteArray clockRequestBytes(const ClockRequest &request);

// The bytes received, whole: exactly one request line and nothing after it, else nothing. An
// open request is taken only with an absolute path in valid UTF-8 without NUL; whether the path
// names a file is for the receiver to check.
std::optional<ClockRequest> parseClockRequest(QByteArrayView received);

} // namespace hv
