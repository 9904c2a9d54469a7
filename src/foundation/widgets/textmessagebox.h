#pragma once

#include <QMessageBox>

// A message box that shows its text as written: a file's content, a path or
// a name holding "<head>" or "&amp;" reaches the user whole, never read as
// markup. The box is also wide enough for its title beside the title bar's
// buttons, so the title is not cut, and keeps the size it fixed whatever
// the window manager reports first.
class TextMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    TextMessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
                   QWidget *parent = nullptr);

    // With NoButton no button is the default, so that Enter presses none.
    void setDefault(StandardButton button);

    // The width the title needs in the title bar, with room for its buttons.
    int titleWidth() const;

    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;

private:
    bool hasFixedSize() const;
    // The fixed size holds what the layout needs.
    bool contentFits() const;
    void fitTitle();

    bool m_noDefault = false;
};
