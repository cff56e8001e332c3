/*
 * Lets the user mix an outline and a fill colour with six scroll bars, three per group. The bars
 * are the only place the colours are kept: colours() reads them back and showValues() redraws the
 * numbers and previews from them at each move. The caller passes the starting pair and asks for
 * colours() after the dialog is accepted. The centring helper here also serves other windows.
 */
#include "editor/ui/tfrm_color.h"

#include "editor/ui/colourswatch.h"
#include "editor/ui/partdialog.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

constexpr int margin = 6;
constexpr int groupWidth = (Tfrm_color::clientSize.width() - 3 * margin) / 2;
constexpr int groupHeight = 124;
constexpr int rowTop = 22;
constexpr int rowPitch = 22;
constexpr int barLeft = 28;
constexpr int barWidth = 110;
constexpr int barPageStep = 16;

// Expects red, green and blue in consecutive bars: first is 0 for the outline and 3 for the fill.
Rgb rgbOf(const std::array<QScrollBar *, 6> &bars, int first)
{
    return {bars[first]->value(), bars[first + 1]->value(), bars[first + 2]->value()};
}

} // namespace

// Adds the screen's own origin, so the window stays on its owner's monitor: on one that starts at
// x 1920 and is 1920 wide, a window 620 wide goes to 1920 + 650 = 2570. Without an owner the
// primary screen is used, and without a screen the window stays put. Its size must be final before
// the call.
void centreOnScreen(QWidget &window, const QWidget *owner)
{
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    window.move(area.x() + (area.width() - window.width()) / 2, area.y() + (area.height() - window.height()) / 2);
}

Tfrm_color::Tfrm_color(const ColourPair &colours, QWidget *owner)
    : QDialog(owner)
    , m_ok(new QPushButton(u"O.K"_s, this))
    , m_cancel(new QPushButton(u"キャンセル"_s, this))
{
    setObjectName(u"frm_color"_s);
    setWindowTitle(u"色の設定"_s);
    setFont(editorFont(font()));
    setFixedSize(clientSize);

    const std::array<QString, 2> groupTitles{u"・周りの色の設定"_s, u"・中の色の設定"_s};
    const std::array<Rgb, 2> initial{colours.pen, colours.brush};
    const std::array<QString, 3> channels{u"R"_s, u"G"_s, u"B"_s};
    std::array<ColourSwatch *, 2> previews{};
    for (int g = 0; g < 2; ++g) {
        auto *group = new QGroupBox(groupTitles[g], this);
        group->setGeometry(margin + g * (groupWidth + margin), margin, groupWidth, groupHeight);
        const std::array<int, 3> values{initial[g].red, initial[g].green, initial[g].blue};
        for (int c = 0; c < 3; ++c) {
            // Both groups share one flat array: green of the second group is 3 * 1 + 1 = 4.
            const int i = 3 * g + c;
            const int top = rowTop + c * rowPitch;
            auto *name = new QLabel(channels[c] + u" :"_s, group);
            name->setGeometry(6, top, barLeft - 8, 18);
            auto *bar = new QScrollBar(Qt::Horizontal, group);
            bar->setObjectName(u"main_barColor%1%2"_s.arg(channels[c]).arg(g + 1));
            // The range comes before the value, because a scroll bar clamps to its current range,
            // 0 to 99 by default. A starting colour outside the range is clamped as well.
            bar->setRange(fieldRange::colour.minimum, fieldRange::colour.maximum);
            bar->setPageStep(barPageStep);
            bar->setGeometry(barLeft, top, barWidth, 18);
            bar->setValue(values[c]);
            auto *value = new QLabel(group);
            value->setObjectName(u"main_lblColor%1%2"_s.arg(channels[c]).arg(g + 1));
            value->setGeometry(barLeft + barWidth + 6, top, 30, 18);
            m_bars[i] = bar;
            m_values[i] = value;
            // Connected after setValue(): showValues() touches all six bars and both previews, and
            // would meet null pointers while they are still being created.
            connect(bar, &QScrollBar::valueChanged, this, &Tfrm_color::showValues);
        }
        previews[g] = new ColourSwatch(group);
        previews[g]->setObjectName(u"main_shpColor%1"_s.arg(g + 1));
        previews[g]->setGeometry(barLeft, rowTop + 3 * rowPitch + 4, barWidth, 20);
    }
    m_outline = previews[0];
    m_fill = previews[1];

    const int buttonTop = margin + groupHeight + 8;
    m_ok->setObjectName(u"main_btnColorOk"_s);
    m_ok->setGeometry(clientSize.width() - 2 * (86 + margin), buttonTop, 86, 26);
    m_ok->setDefault(true);
    m_cancel->setObjectName(u"main_btnColorCan"_s);
    m_cancel->setGeometry(clientSize.width() - 86 - margin, buttonTop, 86, 26);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // No signal has fired so far, so the numbers and previews need this first fill.
    showValues();
    centreOnScreen(*this, owner);
}

ColourPair Tfrm_color::colours() const
{
    return {rgbOf(m_bars, 0), rgbOf(m_bars, 3)};
}

void Tfrm_color::showValues()
{
    for (int i = 0; i < barCount; ++i)
        m_values[i]->setText(QString::number(m_bars[i]->value()));
    // Each preview is the one colour of its group, outline and fill alike.
    const ColourPair now = colours();
    m_outline->setColours({now.pen, now.pen});
    m_fill->setColours({now.brush, now.brush});
}

} // namespace hv
