#include "clock/core/clocktick.h"
#include "clock/core/settingsstore.h"
#include "clock/platform/qtscreeninfo.h"
#include "clock/platform/systemtimesource.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

// The clock window is not built yet: for now hv shows what it would start from and exits.
int main(int argc, char *argv[])
{
    // Started from a plain console there is no display to ask; print what we can anyway.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Horvane"));

    const QByteArray overrideDir = qgetenv("HV_DATA_DIR");
    const QString dataDir = overrideDir.isEmpty() ? QCoreApplication::applicationDirPath()
                                                  : QDir(QString::fromLocal8Bit(overrideDir)).absolutePath();

    const hv::QtScreenInfo screens;
    const hv::SettingsStore store(dataDir, screens);
    const hv::LoadedSettings loaded = store.loadSettings();

    const hv::SystemTimeSource time;
    hv::ClockTick tick(time.uptimeMs());
    tick.tick(time, loaded.settings);
    const hv::ClockReading &r = tick.reading();

    QTextStream out(stdout);
    out << "Horvane clock reading: " << hv::timeText(r) << ' ' << r.clockYear << " (era year " << r.eraYear
        << ", weekday " << r.clockWeekday << ")\n"
        << "Data folder: " << QDir::toNativeSeparators(dataDir) << '\n';
    return 0;
}
