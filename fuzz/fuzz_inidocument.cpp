#include "common/inidocument.h"

#include <cstdint>

// Parsing, writing a key and parsing the result again must hold together for any bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    hv::IniDocument ini = hv::IniDocument::parse(bytes);
    const int before = ini.readInt(u"data", u"clipRecCount", 10);
    ini.writeString(u"pos", u"Left", QString::fromUtf8(bytes.left(32)));
    const hv::IniDocument again = hv::IniDocument::parse(ini.toBytes());
    if (again.readInt(u"data", u"clipRecCount", 10) != before)
        __builtin_trap();
    return 0;
}
