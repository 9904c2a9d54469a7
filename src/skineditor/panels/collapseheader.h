#pragma once

#include <QFrame>
#include <QImage>

// Title bar of one group of the property panel; a click opens or closes the
// group's body. With Alt it switches solo mode, with Control it asks to open
// or close every group.
class CollapseHeader : public QFrame
{
    Q_OBJECT

public:
    CollapseHeader(const QString &title, QWidget *content, QWidget *parent);

    bool isOpen() const { return m_open; }
    bool soloMode() const { return m_solo; }
    QString title() const { return m_title; }
    // Stores the flag; with showContent the body follows at once.
    void setIsOpen(bool open, bool showContent);
    // Shows or hides the header; the body shows only with an open header.
    void setVisible(bool visible) override;

public slots:
    void setSoloMode(bool solo);

signals:
    void toggled(bool open);
    void toggleSoloMode(bool solo);
    void toggleAllOpen(bool open);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setHeaderStyle();

    QString m_title;
    QWidget *m_content;
    QImage m_closedArrow;
    QImage m_openArrow;
    bool m_open = true;
    bool m_solo = false;
};
