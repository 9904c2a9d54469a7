/*
 * Declares the tag chip; its geometry accessors expose numbers computed once from its text, and
 * tagRemoved carries that text when the remove icon is pressed.
 */
#pragma once

#include <QImage>
#include <QLabel>

// One tag shown as a rounded chip with a remove icon at its right end.
class BwTagLabel : public QLabel
{
    Q_OBJECT

public:
    BwTagLabel(const QString &text, QWidget *parent);
    ~BwTagLabel() override;

    // Fixed at construction; a later setText does not recompute them.
    int chipWidth() const { return m_chipWidth; }
    int chipHeight() const { return m_chipHeight; }
    int iconX() const { return m_iconX; }
    int iconWidth() const { return m_removeIcon->width(); }

signals:
    void tagRemoved(const QString &tag);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool overRemoveIcon(int x) const;

    int m_chipWidth = 0;
    int m_chipHeight = 0;
    int m_iconX = 0;
    int m_textHeight = 0;
    QImage *m_removeIcon = nullptr;
};
