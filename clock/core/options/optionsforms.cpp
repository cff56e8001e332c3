/*
 * Describes the options dialog's custom and skin colour pages as constant tables that tie control
 * names to Settings members. The generic form functions read these tables to show the settings, to
 * disable controls and to take the values over at OK. takeOverCustomPage adds the steps that
 * depend on more than one setting. Names are plain strings, so one that differs from its control's
 * objectName is not noticed by the compiler.
 */
#include "clock/core/options/optionsforms.h"

#include "clock/core/window/windowstacking.h"

namespace hv {

namespace {

using Names = QStringView;

// clang-format off
constexpr EditRow customEdits[] = {
    {u"cus_edtLeft", u"cus_updwLeft", &Settings::popMoveLeft, 0},
    {u"cus_edtTop", u"cus_updwTop", &Settings::popMoveTop, 0},
    {u"cus_edtSound", u"cus_updwSound", &Settings::soundTillSecond, 30},
    {u"cus_edtOther", u"cus_updwOther", &Settings::otherTillSecond, 5},
    {u"cus_edtTimeHr", u"cus_updwTimeHr", &Settings::timeDiffeHr, 0},
    {u"cus_edtTimeMn", u"cus_updwTimeMn", &Settings::timeDiffeMn, 0},
    {u"cus_edtTimeSd", u"cus_updwTimeSd", &Settings::timeDiffeSd, 0},
    {u"cus_edtOpenHr1", u"cus_updwOpenHr1", &Settings::tmrLimitOpenHr1, 0},
    {u"cus_edtOpenMn1", u"cus_updwOpenMn1", &Settings::tmrLimitOpenMn1, 0},
    {u"cus_edtEndHr1", u"cus_updwEndHr1", &Settings::tmrLimitEndHr1, 6},
    {u"cus_edtEndMn1", u"cus_updwEndMn1", &Settings::tmrLimitEndMn1, 0},
    {u"cus_edtOpenHr2", u"cus_updwOpenHr2", &Settings::tmrLimitOpenHr2, 12},
    {u"cus_edtOpenMn2", u"cus_updwOpenMn2", &Settings::tmrLimitOpenMn2, 0},
    {u"cus_edtEndHr2", u"cus_updwEndHr2", &Settings::tmrLimitEndHr2, 18},
    {u"cus_edtEndMn2", u"cus_updwEndMn2", &Settings::tmrLimitEndMn2, 0},
    {u"cus_edtSleep", u"cus_updwSleep", &Settings::sleepMinute, 60},
    {u"cus_edtSnooze", u"cus_updwSnooze", &Settings::snoozeMinutes, 5},
};

// These lists are held as spans by the rows below, which do not copy them, so they have to outlive
// the tables. The box itself stays out of its own list: once unticked it would be disabled and
// could not be ticked again.
constexpr Names soundControls[] = {u"cus_lblSound", u"cus_edtSound", u"cus_updwSound"};
constexpr Names otherControls[] = {u"cus_lblOther", u"cus_edtOther", u"cus_updwOther"};
// Disabling does not drop the values: takeOverForm reads all edit rows, so the three time numbers
// are stored even while cus_chkTime is unticked.
constexpr Names timeControls[] = {u"cus_edtTimeHr", u"cus_updwTimeHr", u"cus_edtTimeMn", u"cus_updwTimeMn",
                                  u"cus_edtTimeSd", u"cus_updwTimeSd"};
constexpr Names limit1Controls[] = {u"cus_edtOpenHr1", u"cus_updwOpenHr1", u"cus_edtOpenMn1", u"cus_updwOpenMn1",
                                    u"cus_edtEndHr1", u"cus_updwEndHr1", u"cus_edtEndMn1", u"cus_updwEndMn1"};
constexpr Names limit2Controls[] = {u"cus_edtOpenHr2", u"cus_updwOpenHr2", u"cus_edtOpenMn2", u"cus_updwOpenMn2",
                                    u"cus_edtEndHr2", u"cus_updwEndHr2", u"cus_edtEndMn2", u"cus_updwEndMn2"};
constexpr Names transMainControls[] = {u"cus_scrTransMain", u"cus_lblTransMain"};
constexpr Names transOptControls[] = {u"cus_scrTransOpt", u"cus_lblTransOpt"};
constexpr Names transOpenControls[] = {u"cus_scrTransOpen", u"cus_lblTransOpen"};
constexpr Names transMsgControls[] = {u"cus_scrTransMsg", u"cus_lblTransMsg"};
constexpr Names sleepControls[] = {u"cus_lblSleep", u"cus_edtSleep", u"cus_updwSleep"};

// A box shows a tick only for the value 1, and OK stores 1 or 0, so a setting with further values
// does not fit in this table. Rows with {} enable no other control.
constexpr CheckRow customChecks[] = {
    {u"cus_chkSound", &Settings::soundTillCheck, soundControls},
    {u"cus_chkOther", &Settings::otherTillCheck, otherControls},
    {u"cus_chkTime", &Settings::timeDiffeCheck, timeControls},
    {u"cus_chkLimit1", &Settings::tmrLimitCheck1, limit1Controls},
    {u"cus_chkLimit2", &Settings::tmrLimitCheck2, limit2Controls},
    {u"cus_chkTransMain", &Settings::transMainCheck, transMainControls},
    {u"cus_chkTransOpt", &Settings::transOptCheck, transOptControls},
    {u"cus_chkTransOpen", &Settings::transOpenCheck, transOpenControls},
    {u"cus_chkTransMsg", &Settings::transMsgCheck, transMsgControls},
    {u"cus_chkSleep", &Settings::sleepCheck, sleepControls},
    {u"cus_chkMove", &Settings::frmMoveWindow, {}},
    {u"cus_chkHalf", &Settings::hourHalf, {}},
    {u"cus_chkEscape", &Settings::cursorEscape, {}},
    {u"cus_chkSave", &Settings::hvSaveLimit, {}},
    {u"cus_chkColon", &Settings::colonFrash, {}},
    {u"cus_chkTitle", &Settings::titleChange, {}},
    {u"cus_chkTasktray", &Settings::miniTasktray, {}},
    {u"cus_chkTaskbar", &Settings::taskbarPos, {}},
    {u"cus_chkColumn", &Settings::listColumn, {}},
    {u"cus_chkMessage", &Settings::messagePos, {}},
    {u"cus_chkSmooth", &Settings::handsSmooth, {}},
    {u"cus_chkBottom", &Settings::frmBottomCheck, {}},
};

// The order is the stored code: cus_rdoMove1 is 0 and cus_rdoMove5 is 4. Reordering the names
// would give saved settings another meaning.
constexpr Names moveButtons[] = {u"cus_rdoMove1", u"cus_rdoMove2", u"cus_rdoMove3", u"cus_rdoMove4", u"cus_rdoMove5"};
// Enabled only while the last button, cus_rdoMove5, is checked; the other four leave the place
// edits disabled.
constexpr Names placeControls[] = {u"cus_lblLeft", u"cus_edtLeft", u"cus_updwLeft",
                                   u"cus_lblTop", u"cus_edtTop", u"cus_updwTop"};
// Here too the position counts, not the name: cus_rdoDraw0 stands last and so has code 3.
constexpr Names drawButtons[] = {u"cus_rdoDrawL", u"cus_rdoDrawC", u"cus_rdoDrawR", u"cus_rdoDraw0"};

constexpr ChoiceRow customChoices[] = {
    {moveButtons, &Settings::popMoveCount, placeControls},
    {drawButtons, &Settings::countDrawPos, {}},
};

// The last two numbers are the start position and the page step. With transMainCheck at 0 a stored
// 180 is not shown: the slider opens at 255, as far as the key's range allows, and OK stores that.
// Each flag is the same one that customChecks uses to enable the slider.
constexpr SliderRow customSliders[] = {
    {u"cus_scrTransMain", u"cus_lblTransMain", &Settings::transMainCount, &Settings::transMainCheck, 255, 16},
    {u"cus_scrTransOpt", u"cus_lblTransOpt", &Settings::transOptCount, &Settings::transOptCheck, 255, 16},
    {u"cus_scrTransOpen", u"cus_lblTransOpen", &Settings::transOpenCount, &Settings::transOpenCheck, 255, 16},
    {u"cus_scrTransMsg", u"cus_lblTransMsg", &Settings::transMsgCount, &Settings::transMsgCheck, 255, 16},
};

// skin_chkGray is a dependent here and also has its own row in skinChecks. Unticking skin_chkMain
// disables it but leaves its tick in the form, so OK still stores baseColorGray from it.
constexpr Names mainColourControls[] = {u"skin_chkGray", u"skin_scrMainH", u"skin_scrMainS", u"skin_lblMainH1",
                                        u"skin_lblMainH2", u"skin_lblMainS1", u"skin_lblMainS2"};
constexpr Names cstrColourControls[] = {u"skin_scrCstrH", u"skin_scrCstrS", u"skin_lblCstrH1",
                                        u"skin_lblCstrH2", u"skin_lblCstrS1", u"skin_lblCstrS2"};

constexpr CheckRow skinChecks[] = {
    {u"skin_chkMain", &Settings::baseColorCheck, mainColourControls},
    {u"skin_chkGray", &Settings::baseColorGray, {}},
    {u"skin_chkCstr", &Settings::cstrColorCheck, cstrColourControls},
};

// With colour change off the sliders stay at 0, and OK stores that.
constexpr SliderRow skinSliders[] = {
    {u"skin_scrMainH", u"skin_lblMainH2", &Settings::baseColorHLS_H, &Settings::baseColorCheck, 0, 10},
    {u"skin_scrMainS", u"skin_lblMainS2", &Settings::baseColorHLS_S, &Settings::baseColorCheck, 0, 10},
    {u"skin_scrCstrH", u"skin_lblCstrH2", &Settings::cstrColorHLS_H, &Settings::cstrColorCheck, 0, 10},
    {u"skin_scrCstrS", u"skin_lblCstrS2", &Settings::cstrColorHLS_S, &Settings::cstrColorCheck, 0, 10},
};
// clang-format on

} // namespace

const FormTable &customPageTable()
{
    // Static, because callers get a reference that must stay valid after the return; the spans
    // inside point at the arrays above.
    static constexpr FormTable table{customEdits, customChecks, customChoices, customSliders};
    return table;
}

const FormTable &skinColourTable()
{
    // The page has no number edits or radio groups; their empty spans make the form functions pass
    // over those loops.
    static constexpr FormTable table{{}, skinChecks, {}, skinSliders};
    return table;
}

void takeOverCustomPage(const FormValues &values, Settings &settings)
{
    // Has to run first: the tests below read frmMoveWindow and frmBottomCheck as just ticked on
    // the page, not as they were when the dialog opened.
    takeOverForm(customPageTable(), values, settings);
    // Keeps frmMoveCheck in step with the box: 1 becomes 2 when the box is ticked, and 2 goes back
    // to 1 when it is not. A 0 stays 0 either way, so the box alone does not switch it on.
    if (settings.frmMoveWindow == 1 && settings.frmMoveCheck == 1)
        settings.frmMoveCheck = 2;
    else if (settings.frmMoveWindow == 0 && settings.frmMoveCheck == 2)
        settings.frmMoveCheck = 1;
    // The page has no Top box: Bottom ticked at OK is a choice of Bottom, and Top lets go.
    if (settings.frmBottomCheck == 1)
        chooseWindowLayer(settings, WindowLayer::Bottom);
}

} // namespace hv
