#include "skin/file/skinfile.h"
#include "skin/file/skinloader.h"
#include "skin/render/framecomposer.h"

#include <cstdint>

// Any bytes end in a skin, the file's or the built-in one; a record that parses writes back to
// bytes that parse to the same record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView stored(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<hv::SkinLoad> load = hv::loadSkinBytes(stored.toByteArray());
    if (!load)
        __builtin_trap(); // the built-in pictures are always there
    // Whatever loads can be drawn: displays, hands and buttons read the file's numbers and texts.
    // The time, the countdown and the cursor come from the input too.
    hv::FrameInput input;
    const auto byteAt = [&](size_t i) { return size > i ? int(data[size - 1 - i]) : 0; };
    input.reading.clockHour = byteAt(0) % 24;
    input.reading.clockHour12 = input.reading.clockHour % 12;
    input.reading.clockMinute = byteAt(1) % 60;
    input.reading.clockSecond = byteAt(2) % 60;
    input.tickInSecond = byteAt(3) % 10;
    input.buttons.countdownState = hv::CountdownState(byteAt(4) % 5);
    input.countdownSeconds = byteAt(5) * 40;
    input.colonFrash = 1;
    input.cursor = QPoint(byteAt(6), byteAt(7));
    input.pressed[size_t(byteAt(8) % hv::skinButtonCount)] = 1;
    hv::Frame frame;
    hv::composeFrame(load->model, input, frame);
    if (frame.image.isNull())
        __builtin_trap(); // every background slot holds a picture, if only the placeholder
    const std::optional<hv::SkinFilePreview> preview = hv::parseSkinFilePreview(stored);
    const std::optional<hv::SkinFileRecord> record = hv::parseSkinFile(stored);
    // The head-only reader reads the same items as the whole one, and all of them whenever the
    // preview's longer read gets through.
    const hv::SkinFileHead head = hv::parseSkinFileHead(stored);
    if (head.itemsRead < 0 || head.itemsRead > 7 || (preview && head.itemsRead != 7))
        __builtin_trap();
    if (record
        && (head.itemsRead != 7 || head.version1 != record->version1 || head.version2 != record->version2
            || head.marker != record->marker || head.creditText != record->creditText
            || head.productIdText != record->productIdText || head.reserved != record->reserved
            || head.userText != record->userText))
        __builtin_trap();
    if (record && hv::parseSkinFile(hv::serializeSkinFile(*record)) != record)
        __builtin_trap();
    // The in-place parse the clock uses agrees with the copying one.
    const hv::SkinParseViewResult view = hv::parseSkinFileView(stored.toByteArray());
    if (view.view.has_value() != record.has_value())
        __builtin_trap();
    if (record) {
        for (size_t i = 0; i < record->pictures.size(); ++i) {
            if (view.view->pictures[i] != record->pictures[i])
                __builtin_trap();
        }
    }
    return 0;
}
