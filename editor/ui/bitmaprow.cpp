/*
 * Shows one bitmap path with a button to choose it and one to clear it. The line edit's text is
 * the only place the path is held: choose and setPath write it, the clear button empties it and
 * path reads it back. Nothing here touches the document; the owner of the row copies the path in
 * and out.
 */
#include "editor/ui/bitmaprow.h"

#include "editor/ui/editordesktop.h"

#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace hv {

namespace {

constexpr int labelWidth = 110;
constexpr int buttonWidth = 24;

} // namespace

BitmapRow::BitmapRow(const QString &label, const QString &suffix, EditorDesktop &desktop, QWidget *parent)
    : QWidget(parent)
    , m_desktop(desktop)
    , m_label(new QLabel(label, this))
    , m_path(new QLineEdit(this))
    , m_select(new QToolButton(this))
    , m_clear(new QToolButton(this))
{
    // The suffix is the only part of the names that differs between rows, so it must be unique
    // within a dialog for a lookup by name to work.
    m_path->setObjectName(u"main_edtBmp"_s + suffix);
    m_select->setObjectName(u"main_inputBmp"_s + suffix);
    m_clear->setObjectName(u"main_clearBmp"_s + suffix);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Read-only stops typing but not setText or clear, so both buttons still work.
    m_path->setReadOnly(true);
    m_select->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_select->setToolTip(u"Bitmap を選択"_s);
    m_clear->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    m_clear->setToolTip(u"入力欄を空にする"_s);
    m_label->setBuddy(m_select);
    connect(m_select, &QToolButton::clicked, this, &BitmapRow::choose);
    connect(m_clear, &QToolButton::clicked, m_path, &QLineEdit::clear);
}

QString BitmapRow::path() const
{
    return m_path->text();
}

void BitmapRow::setPath(const QString &path)
{
    m_path->setText(path);
    // A long path shows its file name rather than the start of its folders.
    m_path->setCursorPosition(int(path.size()));
}

void BitmapRow::choose()
{
    // When no file is chosen the result is empty and the old path stays.
    if (const std::optional<QString> chosen = m_desktop.chooseOpenFile(window(), bitmapFileDialog))
        setPath(*chosen);
}

void BitmapRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int h = height();
    const int pathLeft = labelWidth + 4;
    // The two buttons are placed from the right edge and the path takes what is left. At width 400
    // select starts at 348, clear at 374, and the path spans 114 to 344; at width 170 the path has
    // no width left.
    const int selectLeft = width() - 2 * (buttonWidth + 2);
    m_label->setGeometry(0, 0, labelWidth, h);
    m_path->setGeometry(pathLeft, 0, selectLeft - 4 - pathLeft, h);
    m_select->setGeometry(selectLeft, 0, buttonWidth, h);
    m_clear->setGeometry(selectLeft + buttonWidth + 2, 0, buttonWidth, h);
}

} // namespace hv
