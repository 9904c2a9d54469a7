#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

// Layout that places its items left to right and wraps them onto new lines.
// A negative spacing takes the gap from the parent widget's style or layout.
class BwFlowLayout : public QLayout
{
public:
    BwFlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing);
    BwFlowLayout(int margin, int hSpacing, int vSpacing);
    ~BwFlowLayout() override;

    void addItem(QLayoutItem *item) override;
    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    int horizontalSpacing() const;
    int verticalSpacing() const;

private:
    QSize doLayout(const QRect &rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric pm) const;

    QSize m_lastSize{-1, -1};
    QList<QLayoutItem *> m_items;
    int m_hSpacing;
    int m_vSpacing;
};
