/*
 * Takes the pictures of the wizard, the packer and the skin editor by opening their real windows
 * in this process and grabbing the screen. Each shot checks its input files, builds its window,
 * brings it to the front and returns the image; a null image, with a line on standard error, tells
 * the caller that it failed. Dialogs block in their own event loop, so they are photographed from
 * a callback that runs inside that loop and then closes them.
 */
#include "tools/guideshots/toolshots.h"

#include "archive/ui/archivedialogs.h"
#include "archive/ui/tfrm_comp.h"
#include "archive/ui/tfrm_set.h"
#include "clock/platform/fake/faketimesource.h"
#include "common/platform/skinfolder.h"
#include "editor/ui/systemeditordesktop.h"
#include "editor/ui/tfrm_preview.h"
#include "editor/ui/tfrm_skin.h"
#include "tools/guideshots/screengrab.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace hv::guide {

namespace {

void complain(const QString &what)
{
    std::fprintf(stderr, "hv_guideshots: %s\n", qPrintable(what));
}

// Copies the files of one folder (not its subfolders) into another; the copies' paths.
QStringList copyFiles(const QString &from, const QStringList &filters, const QString &to)
{
    QStringList copies;
    if (!QDir().mkpath(to))
        return copies;
    const QDir source(from);
    for (const QString &name : source.entryList(filters, QDir::Files, QDir::Name)) {
        const QString target = QDir(to).filePath(name);
        // QFile::copy does not overwrite, and the editor shots copy the same work folder again
        // within one run.
        QFile::remove(target);
        // A file that fails to copy is just left out of the list, so a caller must look for the
        // one it needs.
        if (QFile::copy(source.filePath(name), target))
            copies << target;
    }
    return copies;
}

void centre(QWidget &window)
{
    // Puts the window's middle on the middle of the usable screen. For a 1920x1080 area at 0,0 and
    // a 400x300 window, that is 959,539 less 199,149, so the window goes to 760,390.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

// The modal dialog that is open now, once one other than `below` shows.
QDialog *modalAbove(const QWidget *below)
{
    QDialog *dialog = nullptr;
    // The result of the wait is not needed: after a timeout the pointer is null or may still be
    // `below`, which the return turns into null.
    waitFor([&dialog, below] {
        dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        return dialog && dialog != below && dialog->isVisible();
    });
    return dialog != below ? dialog : nullptr;
}

// Clicks a button that opens a modal dialog and photographs the dialog; `inside` may go one
// dialog further instead and return its own picture.
QImage shootModal(QPushButton &button, const std::function<QImage(QDialog &)> &inside)
{
    QImage shot;
    // Noted before the click, since a dialog may already be open when shots are nested. Without it
    // the old dialog could be taken for the new one.
    const QWidget *below = QApplication::activeModalWidget();
    whileOpen([&button] { button.click(); },
              [&] {
                  QDialog *dialog = modalAbove(below);
                  if (!dialog) {
                      closeModals(); // whatever came instead
                      return;
                  }
                  // The picture is grabbed from the screen, so the dialog has to be uncovered and
                  // painted first.
                  bringToFront(*dialog);
                  shot = inside(*dialog);
                  // click() returns only once the dialog has closed, so without this the run would
                  // wait for a user. Nested dialogs close from the inside out: `inside` has
                  // already rejected its own.
                  dialog->reject();
              });
    return shot;
}

// The editor as `hs_create WORK.hs1` opens it.
class GuideEditor
{
public:
    // The generator gets a fixed seed, so the editor draws the same random numbers on every run.
    explicit GuideEditor(const QString &workFile)
        : m_random(1)
        , m_window(m_desktop, m_random, QCoreApplication::applicationDirPath())
    {
        m_window.placeOnScreen();
        m_window.show();
        m_window.openWorkFile(workFile);
        bringToFront(m_window);
    }

    Tfrm_skin &window() { return m_window; }

private:
    // Members are built in the order of declaration. The desktop and the generator must stay above
    // the window, whose constructor is given both.
    SystemEditorDesktop m_desktop;
    QRandomGenerator m_random;
    Tfrm_skin m_window;
};

} // namespace

QStringList ToolShots::demoSkins() const
{
    QStringList skins;
    const QDir folder(QDir(m_setup.scratchDir).filePath(u"skins"_s));
    for (const QString &name : folder.entryList({u"*.hm1"_s}, QDir::Files, QDir::Name))
        skins << folder.filePath(name);
    return skins;
}

// Copies the whole folder, not just the work file, because the pictures it names by relative paths
// are read from beside it. Returns an empty string when analog.hs1 itself was not copied.
QString ToolShots::analogWorkCopy() const
{
    const QString to = QDir(m_setup.scratchDir).filePath(u"analog"_s);
    const QStringList copies = copyFiles(QDir(m_setup.demoWorkDir).filePath(u"analog"_s), {u"*"_s}, to);
    const QString work = QDir(to).filePath(u"analog.hs1"_s);
    // Both paths are made by QDir(to).filePath(), so they compare equal as plain strings.
    return copies.contains(work) ? work : QString();
}

QImage ToolShots::setupWizard() const
{
    const QString archive = m_setup.demoArchive();
    // The test is on the scratch copy, but the message names the build's folder, where the archive
    // would have come from.
    if (!QFileInfo(archive).isFile()) {
        complain(u"no demo archive in "_s + m_setup.clockDir + u"/skins"_s);
        return {};
    }
    QtArchiveDialogs dialogs;
    // The folder the wizard offers, as a user's installed unpacker chooses it.
    Tfrm_set window(dialogs, chooseSkinFolder({false, u"/home/user"_s, u"/home/user/.local/share/horvane/skins"_s}));
    centre(window);
    window.show();
    window.startWithArchive(archive);
    bringToFront(window);
    return grabFrames({&window});
}

QImage ToolShots::compress() const
{
    const QStringList skins = demoSkins();
    if (skins.isEmpty()) {
        complain(u"no demo skins in "_s + m_setup.clockDir + u"/skins"_s);
        return {};
    }
    QtArchiveDialogs dialogs;
    Tfrm_comp window(dialogs);
    centre(window);
    window.show();
    window.addSkinFiles(skins);
    bringToFront(window);
    return grabFrames({&window});
}

QImage ToolShots::editorMain() const
{
    const QString work = analogWorkCopy();
    if (work.isEmpty()) {
        complain(u"no analog work file in "_s + m_setup.demoWorkDir);
        return {};
    }
    GuideEditor editor(work);
    return grabFrames({&editor.window()});
}

QImage ToolShots::editorPart(const QString &buttonName) const
{
    const QString work = analogWorkCopy();
    if (work.isEmpty()) {
        complain(u"no analog work file in "_s + m_setup.demoWorkDir);
        return {};
    }
    GuideEditor editor(work);
    // Found by object name at run time: renaming the button in the editor still compiles, but this
    // shot then fails with the message below.
    auto *button = editor.window().findChild<QPushButton *>(buttonName);
    if (!button) {
        complain(u"the editor has no button "_s + buttonName);
        return {};
    }
    const QImage shot = shootModal(*button, [](QDialog &dialog) { return grabFrames({&dialog}); });
    if (shot.isNull())
        complain(u"the editor's button "_s + buttonName + u" opened no dialog"_s);
    return shot;
}

QImage ToolShots::editorHands() const
{
    const QString work = analogWorkCopy();
    if (work.isEmpty()) {
        complain(u"no analog work file in "_s + m_setup.demoWorkDir);
        return {};
    }
    GuideEditor editor(work);
    auto *analog = editor.window().findChild<QPushButton *>(u"skin_btnAlg1"_s);
    // Two dialogs deep: the outer call opens the analog clock dialog, and the inner one clicks a
    // button in it and photographs what opens above. The inner picture is handed out through both
    // calls.
    const QImage shot = analog ? shootModal(*analog, [](QDialog &clocks) {
        auto *hands = clocks.findChild<QPushButton *>(u"main_btnAlg1"_s);
        return hands ? shootModal(*hands, [](QDialog &dialog) { return grabFrames({&dialog}); }) : QImage();
    })
                               : QImage();
    // One message covers each way to fail: either button missing, or either dialog not showing.
    if (shot.isNull())
        complain(u"the analog clock dialog opened no hands editor"_s);
    return shot;
}

QImage ToolShots::editorPreview() const
{
    const QString work = analogWorkCopy();
    if (work.isEmpty()) {
        complain(u"no analog work file in "_s + m_setup.demoWorkDir);
        return {};
    }
    GuideEditor editor(work);
    // The editor's own preview window, drawn at the guide's moment rather than the machine's.
    const FakeTimeSource time(guideMoment(), 3'600'000);
    // Declared after the editor and the time source, so it is destroyed before both. Deleting it
    // also takes it off its parent's list of children, so the editor window does not delete it
    // again.
    const auto preview = std::make_unique<Tfrm_preview>(editor.window().document(), time, &editor.window());
    preview->showFields(editor.window().document().fields);
    preview->show();
    preview->placeBeside(editor.window());
    bringToFront(*preview);
    return grabFrames({preview.get()});
}

} // namespace hv::guide
