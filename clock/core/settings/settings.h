#pragma once

#include <QString>

namespace hv {

// One field per key of the "data" section of s003All.dat, named by its key. Flags hold 0 or 1,
// choices the codes of their key. The defaults come from the key table (settingkeys.h).
struct Settings
{
    Settings();

    QString skinFileMain;
    QString skinFilePop;
    QString langFileName;
    int frmTopCheck;
    int frmMoveCheck;
    int frmMoveWindow;
    int clipRecUse;
    int clipRecCount;
    int clipRecSize;
    int clipRecText;
    int clipRecBitmap;
    int clipRecLength;
    int baseColorCheck;
    int baseColorHLS_H;
    int baseColorHLS_S;
    int baseColorGray;
    int cstrColorCheck;
    int cstrColorHLS_H;
    int cstrColorHLS_S;
    int popMoveCount;
    int popMoveLeft;
    int popMoveTop;
    int soundTillCheck;
    int soundTillSecond;
    int otherTillCheck;
    int otherTillSecond;
    int countDrawPos;
    int timeDiffeCheck;
    int timeDiffeHr;
    int timeDiffeMn;
    int timeDiffeSd;
    int tmrLimitCheck1;
    int tmrLimitOpenHr1;
    int tmrLimitOpenMn1;
    int tmrLimitEndHr1;
    int tmrLimitEndMn1;
    int tmrLimitCheck2;
    int tmrLimitOpenHr2;
    int tmrLimitOpenMn2;
    int tmrLimitEndHr2;
    int tmrLimitEndMn2;
    int transMainCheck;
    int transMainCount;
    int transOptCheck;
    int transOptCount;
    int transOpenCheck;
    int transOpenCount;
    int transMsgCheck;
    int transMsgCount;
    int sleepCheck;
    int sleepMinute;
    int cursorEscape;
    int titleChange;
    int miniTasktray;
    int hvSaveLimit;
    int taskbarPos;
    int hourHalf;
    int colonFrash;
    int listColumn;
    int messagePos;
    int handsSmooth;
    int fileMCI;
    int fileSkin;
    int snoozeMinutes;
    int skinZoom; // percent; read through SkinZoom, which takes any other value as 100
    int frmBottomCheck; // kept below other windows; never 1 together with frmTopCheck

    bool operator==(const Settings &) const = default;
};

} // namespace hv
