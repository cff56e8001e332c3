#pragma once

#include "tools/guideshots/shotsetup.h"

#include <QImage>
#include <QString>

namespace hv::guide {

// The shots of the skin programs: the editor on the analog demo skin's work file, the unpacker on
// the demo archive, the packer with the demo skins. They work on copies in the scratch folder, so
// the paths they show are the same each run. A null image: the window did not show as it should.
class ToolShots
{
public:
    explicit ToolShots(ShotSetup setup) : m_setup(std::move(setup)) {}

    QImage setupWizard() const;
    QImage compress() const;
    QImage editorMain() const;
    // The part dialog opened by the editor's button of that name.
    QImage editorPart(const QString &button) const;
    // The analog clock dialog's first hands editor.
    QImage editorHands() const;
    QImage editorPreview() const;

private:
    // The copies of the demo skins' files, sorted by name.
    QStringList demoSkins() const;
    // The analog demo skin's work folder copied to the scratch folder; its work file.
    QString analogWorkCopy() const;

    ShotSetup m_setup;
};

} // namespace hv::guide
