#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

class BwPtpCameraControl;

// One PTP transaction handed from the driver to its transport. An
// asynchronous command is answered once through replyReady() on the GUI
// thread; subclasses release themselves there.
class BwPtpCommand : public QObject
{
    Q_OBJECT

public:
    BwPtpCommand(BwPtpCameraControl *camera, quint16 operation, const QList<quint32> &parameters = {},
                 const QByteArray &dataOut = QByteArray(), qint32 expectedSize = 0);

    virtual void replyReady();

    BwPtpCameraControl *camera;
    quint16 operationCode;
    quint16 responseCode = 0;
    qint32 expectedSize;
    QByteArray dataOut;
    QByteArray dataIn;
    QList<quint32> parameters;
    QList<quint32> responseParameters;
    bool done = false;
    bool asynchronous = false;
};
