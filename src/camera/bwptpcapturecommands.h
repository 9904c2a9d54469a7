#pragma once

#include "camera/bwptpcommand.h"

// GetObject of one picture; emits the camera's newImage with its bytes.
class BwPtpDownloadImageCommand : public BwPtpCommand
{
    Q_OBJECT

public:
    BwPtpDownloadImageCommand(BwPtpCameraControl *camera, quint32 handle, qint32 size);
    void replyReady() override;
};

// One Nikon live-view frame; emits the camera's newLiveViewImage.
class BwPtpLiveViewCommand : public BwPtpCommand
{
    Q_OBJECT

public:
    explicit BwPtpLiveViewCommand(BwPtpCameraControl *camera);
    void replyReady() override;
};
