/*
 * Sets the desktop picture by asking GNOME, Plasma and Xfce in turn, through gsettings, a script
 * sent over D-Bus and xfconf-query. GNOME and Plasma get an encoded file URL, Xfce the plain
 * absolute path. Each helper tells whether a request went out, not whether the picture changed,
 * and one such request is enough for success.
 */
#include "clock/platform/systemwallpaper.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace hv {

namespace {

bool askGnome(const QString &imageUrl)
{
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty())
        return false;
    bool asked = false;
    // The dark style has a picture of its own since GNOME 42.
    for (const QString &key : {QStringLiteral("picture-uri"), QStringLiteral("picture-uri-dark")}) {
        // The |= still evaluates its right side when asked is already true, so the second key is
        // set as well.
        asked |= QProcess::startDetached(
            gsettings, {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.background"), key, imageUrl});
    }
    return asked;
}

bool askPlasma(const QString &imageUrl)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(QStringLiteral("org.kde.plasmashell")))
        return false;
    QDBusMessage request = QDBusMessage::createMethodCall(QStringLiteral("org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
                                                          QStringLiteral("org.kde.PlasmaShell"), QStringLiteral("evaluateScript"));
    request.setArguments({plasmaWallpaperScript(imageUrl)});
    // Plasma that has just quit must not be started again for this.
    request.setAutoStartService(false);
    // Sending does not wait for a reply: true means the message was queued, and an error inside
    // the script goes unnoticed.
    return bus.send(request);
}

// Xfce keeps one picture per monitor and workspace; its properties name them, so they are
// listed first (a short wait, only where Xfce's tool is installed).
bool askXfce(const QString &imageFile)
{
    const QString xfconf = QStandardPaths::findExecutable(QStringLiteral("xfconf-query"));
    if (xfconf.isEmpty())
        return false;
    QProcess list;
    list.start(xfconf, {QStringLiteral("--channel"), QStringLiteral("xfce4-desktop"), QStringLiteral("--list")});
    if (!list.waitForFinished(1000) || list.exitStatus() != QProcess::NormalExit || list.exitCode() != 0) {
        // Also reached when the tool did not start or exited with an error. For one that hangs,
        // the second wait lets the killed process end before its QProcess is destroyed, so the
        // caller is held for about two seconds at most.
        list.kill();
        list.waitForFinished(1000);
        return false;
    }
    bool asked = false;
    const QStringList properties = QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &property : properties) {
        // A name such as /backdrop/screen0/monitor0/workspace0/last-image matches. With no match
        // nothing is started and the result is false.
        if (property.trimmed().endsWith(QLatin1String("/last-image"))) {
            asked |= QProcess::startDetached(xfconf, {QStringLiteral("--channel"), QStringLiteral("xfce4-desktop"),
                                                      QStringLiteral("--property"), property.trimmed(),
                                                      QStringLiteral("--set"), imageFile});
        }
    }
    return asked;
}

} // namespace

QString javaScriptStringLiteral(const QString &text)
{
    QString literal = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': literal += QLatin1String("\\\\"); break;
        case '"': literal += QLatin1String("\\\""); break;
        case '\n': literal += QLatin1String("\\n"); break;
        case '\r': literal += QLatin1String("\\r"); break;
        case '\t': literal += QLatin1String("\\t"); break;
        default:
            // Other controls, and the two separators JavaScript takes for line ends.
            if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029)
                literal += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                literal += c;
        }
    }
    return literal + QLatin1Char('"');
}

// The literal brings its own quotes, so %1 stands bare in the script. A single arg() call does not
// rescan what it inserts, so escapes such as %20 in the URL survive.
QString plasmaWallpaperScript(const QString &imageUrl)
{
    return QStringLiteral("var all = desktops();\n"
                          "for (var i = 0; i < all.length; i++) {\n"
                          "    var d = all[i];\n"
                          "    d.wallpaperPlugin = \"org.kde.image\";\n"
                          "    d.currentConfigGroup = Array(\"Wallpaper\", \"org.kde.image\", \"General\");\n"
                          "    d.writeConfig(\"Image\", %1);\n"
                          "}\n")
        .arg(javaScriptStringLiteral(imageUrl));
}

bool SystemWallpaper::setWallpaper(const QString &imageFile)
{
    if (imageFile.isEmpty())
        return false;
    const QString path = QFileInfo(imageFile).absoluteFilePath();
    const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    // Every desktop is asked: more than one may be installed, and only the running one shows it.
    const bool gnome = askGnome(url);
    const bool plasma = askPlasma(url);
    const bool xfce = askXfce(path);
    // Combined only after all three calls, since chaining the calls themselves with || would stop
    // at the first success.
    return gnome || plasma || xfce;
}

} // namespace hv
