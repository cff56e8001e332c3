#include "clock/core/settings/ctrlssection.h"
#include "clock/core/window/displayscale.h"
#include "clock/core/language/languagetable.h"
#include "common/inidocument.h"

#include <cstdint>
#include <cstdlib>

namespace {

QStringView view(std::u16string_view text)
{
    return QStringView(text.data(), qsizetype(text.size()));
}

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

// Any bytes as a language file: every value is the file's or its key's default, placeholders are
// filled in place, scaled heights
// keep their sign and shrink or grow with the scale, and every dialog gets all its columns.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const hv::IniDocument file = hv::IniDocument::parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const hv::LanguageTable table = hv::LanguageTable::read(file);

    for (const hv::LanguageKeyInfo &info : hv::languageKeys) {
        const std::optional<hv::LanguageKey> key = hv::LanguageKey::find(view(info.key));
        check(key.has_value());
        if (info.type == hv::LanguageValue::Text) {
            const QString &text = table.text(*key);
            check(text == file.value(view(info.section), view(info.key)).value_or(view(info.defaultText).toString()));
            // Each %1..%3 filled becomes its one marker character; nothing else changes.
            const auto markers = [](const QString &s) {
                return s.count(QChar(1)) + s.count(QChar(2)) + s.count(QChar(3));
            };
            const QString filled = table.filled(*key, {u"\x01", u"\x02", u"\x03"});
            check(filled.size() == text.size() - (markers(filled) - markers(text)));
            continue;
        }
        const int height = table.number(*key);
        for (const double scale : {0.75, 1.0, 1.25, 1.5, 2.0}) {
            const int scaled = hv::scaledByDisplay(height, scale);
            const double magnitude = std::abs(double(scaled));
            const double original = std::abs(double(height));
            check(scaled == 0 || (scaled < 0) == (height < 0));
            check(scale < 1.0 ? magnitude <= original : magnitude >= original);
            check(scale != 1.0 || scaled == height);
        }
    }

    for (const hv::CaptionForm form : {hv::CaptionForm::Move, hv::CaptionForm::Open, hv::CaptionForm::Options}) {
        const hv::ControlCaptions captions = hv::readControlCaptions(file, form, 1.5);
        for (const hv::ListColumns &columns : captions.lists)
            check(columns.widths.size() == size_t(columns.captions.size()));
        hv::ControlCaptions copy = captions;
        copy.setColumnWidths(captions.columnWidths());
        check(copy.lists == captions.lists);
    }
    return 0;
}
