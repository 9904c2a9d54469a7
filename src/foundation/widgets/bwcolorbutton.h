#pragma once

#include <QColor>
#include <QToolButton>

// Tool button that shows a colour swatch and edits the colour in the colour
// dialog. Only the dialog path emits signalColorChanged.
class BwColorButton : public QToolButton
{
    Q_OBJECT

public:
    BwColorButton();

    QColor color() const { return m_color; }
    // Stores the colour and redraws; with noValue the swatch stays empty.
    void setColor(const QColor &color, bool noValue);
    // Alpha 0 (true) or 255 (false) on the stored colour, then redraws.
    void setTransparent(bool transparent);

    bool useAlpha() const { return m_useAlpha; }
    void setUseAlpha(bool useAlpha) { m_useAlpha = useAlpha; }

    // The swatch for a colour, as shown on the button.
    static QImage swatch(const QColor &color, bool noValue);

signals:
    void signalColorChanged(const QColor &color);

protected slots:
    void changeColorDialog();

private:
    QColor m_color;
    bool m_useAlpha = true;
    bool m_noValue = false;
};
