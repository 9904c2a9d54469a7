#pragma once

#include "camera/widgets/bwcamerapropertywidget.h"

class BwExposureIndicatorWidget;

// White balance: chooser entries carry the value icons.
class BwCameraPropertyWidgetWB : public BwCameraPropertyWidget
{
    Q_OBJECT
public:
    explicit BwCameraPropertyWidgetWB(bool editable, QWidget *parent = nullptr);
    void setupWidget() override;
};

// Exposure program: icons on the entries, or one icon beside a read-only value.
class BwCameraPropertyWidgetProgramMode : public BwCameraPropertyWidget
{
    Q_OBJECT
public:
    explicit BwCameraPropertyWidgetProgramMode(QWidget *parent = nullptr);
    void setupWidget() override;
    void updateWidget(const QVariant &value) override;

private:
    QLabel *m_icon;
};

// Battery level with a picture of the charge.
class BwCameraPropertyWidgetBattery : public BwCameraPropertyWidget
{
    Q_OBJECT
public:
    explicit BwCameraPropertyWidgetBattery(QWidget *parent = nullptr);
    void setupWidget() override;
    void updateWidget(const QVariant &value) override;
    // The picture shown for a charge level in percent.
    static QString pictureFor(int level);

private:
    QLabel *m_icon;
};

// Focal length with a lens picture.
class BwCameraPropertyWidgetFocalLength : public BwCameraPropertyWidget
{
    Q_OBJECT
public:
    explicit BwCameraPropertyWidgetFocalLength(QWidget *parent = nullptr);
    void setupWidget() override;

private:
    QLabel *m_icon;
};

// Metered exposure as text and on a scale.
class BwCameraPropertyWidgetExposureIndicator : public BwCameraPropertyWidget
{
    Q_OBJECT
public:
    explicit BwCameraPropertyWidgetExposureIndicator(QWidget *parent = nullptr);
    void setupWidget() override;
    void updateWidget(const QVariant &value) override;
    BwExposureIndicatorWidget *indicator() const { return m_indicator; }

private:
    QLabel *m_icon;
    BwExposureIndicatorWidget *m_indicator;
};
