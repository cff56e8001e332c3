#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace hv {

class EditorDesktop;

// One bitmap file of a skin: a label, the path (chosen, never typed), a select button that opens
// the bitmap file dialog and a clear button that empties the path. Named by its suffix:
// "1_0" gives main_edtBmp1_0, main_inputBmp1_0 and main_clearBmp1_0.
class BitmapRow : public QWidget
{
    Q_OBJECT

public:
    BitmapRow(const QString &label, const QString &suffix, EditorDesktop &desktop, QWidget *parent);

    QString path() const;
    void setPath(const QString &path);

    QLineEdit *pathField() const { return m_path; }
    QToolButton *selectButton() const { return m_select; }
    QToolButton *clearButton() const { return m_clear; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void choose();

    EditorDesktop &m_desktop;
    QLabel *m_label;
    QLineEdit *m_path;
    QToolButton *m_select;
    QToolButton *m_clear;
};

} // namespace hv
