#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

class BwConfigNode;
class BwObjectProject;
class Guide;

// A ruler along the picture counting picture pixels from the crop centre.
// The horizontal ruler holds the vertical guides, the vertical ruler the
// horizontal ones; the ruler owns its guides and stores them in the project
// or, for global guides, in the settings.
class RulerWidget : public QWidget
{
    Q_OBJECT

public:
    RulerWidget(BwObjectProject *project, Qt::Orientation orientation, QWidget *parent);
    ~RulerWidget() override;

    void loadGuides();
    void addGuide(Guide *guide);
    void getGuideLimits(int &lower, int &upper) const;
    int getRulerPos(int x, int y) const;
    const QList<Guide *> &guides() const { return m_guides; }

public slots:
    void slotSetLimits(int low, int high, int offset = 0);
    void slotSetCrop(QRect cropRect);
    void slotSetCropMode(bool crop);
    void slotSetZoom(float zoom);

signals:
    void signalNewGuide(Guide *guide);
    void signalMoveGuide(QString id, double position);
    void signalDeleteGuide(QString id);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void slotGuideEdited(Guide *edited);

private:
    int pixelOf(int value) const;
    // The guide within reach of ruler value v; `mirror` tells which side.
    bool inReach(const Guide *guide, int v, bool *mirror) const;
    QString settingsKey() const;
    void saveGuide(Guide *guide);
    void saveGlobalGuides();
    // Writes the guide's values into its project node.
    void writeNode(BwConfigNode *node, const Guide *guide) const;
    void removeProjectNode(const QString &id);

    BwObjectProject *m_project;
    Qt::Orientation m_orientation;
    int m_low = 0;
    int m_high = 0;
    int m_offset = 0;
    float m_zoom = 1.0f;
    QRect m_cropRect;
    int m_size = 0;
    int m_lower = 0;
    int m_upper = 0;
    bool m_cropMode = false;
    QList<Guide *> m_guides;
    bool m_dragging = false;
    bool m_mirrorSide = false;
    Guide *m_dragged = nullptr;
    int m_pressValue = 0;
    int m_startValue = 0;
};
