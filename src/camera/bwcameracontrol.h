#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class BwCameraProperty;
class QTimer;

// A file name from a camera reduced to its last path component, so it can't
// point outside the folder it is saved in ("unknown.jpg" when nothing is left).
QString bwCameraFileBaseName(const QString &name);

// One file on a camera's storage (no driver lists storage yet).
struct BwCamFileEntry
{
    quint64 handle = 0;
    QString name;
    qint64 size = 0;
};

// Device-independent camera driver. The defaults describe a camera that can
// do nothing; drivers override what their camera supports. Owns the image
// queue, the identity texts and a 100 ms poll timer.
class BwCameraControl : public QObject
{
    Q_OBJECT

public:
    BwCameraControl();
    ~BwCameraControl() override;

    // Raised while a widget is refilled from a setting or a setting writes.
    bool settingChangeGuard() const { return m_settingChangeGuard; }
    void setSettingChangeGuard(bool raised) { m_settingChangeGuard = raised; }
    // Set by the camera scan for every camera seen in its latest pass.
    bool scanPresent() const { return m_scanPresent; }
    void setScanPresent(bool present) { m_scanPresent = present; }
    QList<quint64> imageQueue() const { return m_imageQueue; }

    virtual void newImageRaw(quint64 handle);
    virtual void downloadImageRaw(quint64 handle);
    // 0 shot accepted, 2 refused or failed, 1 cannot shoot.
    virtual int takeImage();
    virtual QByteArray getImage(BwCamFileEntry *entry);
    virtual QByteArray getImage(quint64 handle);
    virtual QString getImageName(quint64 handle);
    virtual void scanImages(QList<BwCamFileEntry *> &entries);
    virtual QString getModel();
    virtual QString getManufacture();
    virtual QString getDeviceSerial();
    virtual QString getDeviceVersion();
    virtual QString getProtocol();
    virtual int openSession();
    virtual int closeSession();
    virtual bool inLiveView();
    virtual bool hasLiveView();
    virtual void startLiveView();
    virtual void stopLiveView();
    virtual bool requestLiveViewImage();
    virtual void getDeviceInfo();
    virtual void getDeviceProperties();
    virtual void autoFocus();
    virtual void keepAlive();
    virtual bool queueNewImages();
    virtual void setQueueNewImages(bool queue);
    virtual void manualFocus(bool direction, unsigned int amount);
    virtual bool isBusy();
    virtual bool saveToRam();
    virtual bool setSaveToRam(bool toRam);
    virtual BwCameraProperty *battery();
    virtual BwCameraProperty *aperature();
    virtual BwCameraProperty *shutter();
    virtual BwCameraProperty *iso();
    virtual BwCameraProperty *programMode();
    virtual BwCameraProperty *whiteBalance();
    virtual BwCameraProperty *orientation();
    virtual BwCameraProperty *focalLength();
    virtual BwCameraProperty *exposureIndicate();
    virtual BwCameraProperty *imageFormat();
    virtual BwCameraProperty *compression();

public slots:
    virtual void pollEvents();
    virtual bool downloadQueuedImage();
    virtual bool clearQueue();
    virtual void reportError(const QString &msg);

signals:
    void debugLog(const QString &str);
    void errorLog(const QString &str);
    void messageLog(const QString &str);
    void newImageNotify();
    void newImage(const QByteArray &ba, const QString &filename);
    void newLiveViewImage(const QByteArray &ba);

protected:
    bool m_settingChangeGuard = false;
    bool m_queueNewImages = false;
    bool m_saveToRam = false;
    QList<quint64> m_imageQueue;
    QString m_model;
    QString m_manufacturer;
    QString m_serialNumber;
    QString m_deviceVersion;
    bool m_scanPresent = false;
    QTimer *m_pollTimer;
};
