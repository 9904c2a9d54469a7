// The Canon camera scan of the camera list.
#include "camera/bwcameracontrolcanon.h"
#include "camera/bwcameralist.h"

#include <QDebug>

// A null SDK turns Canon scanning off, because updateCanonCameraList then returns at once; the
// result of initializeSdk is deliberately ignored.
void BwCameraList::setCanonSdk(BwEdsSdk *sdk)
{
    m_canonSdk = sdk;
    if (sdk)
        sdk->initializeSdk(); // a failing start only means no Canon cameras
}

void BwCameraList::updateCanonCameraList()
{
    if (!m_canonSdk)
        return;
    // Starts at 0 so that the release at the end is skipped when getCameraList never filled it in.
    BwEdsRef list = 0;
    qint32 count = 0;
    quint32 error = m_canonSdk->getCameraList(&list);
    if (error == Eds::Ok) {
        // A failing count query counts as zero cameras. Zero then becomes DeviceNotFound, so the
        // loop below does nothing and every known Canon driver stays marked absent.
        if (m_canonSdk->getChildCount(list, &count) != Eds::Ok)
            count = 0;
        qDebug() << "Number of Canon Cameras: " << count;
        if (count == 0)
            error = Eds::DeviceNotFound;
    }

    // Every Canon driver is first marked absent. The loop below marks again each one whose
    // reference the layer still lists, so the final pass removes only those that are gone.
    QList<BwCameraControlCanon *> known;
    for (BwCameraControl *camera : std::as_const(m_all))
        if (auto *canon = qobject_cast<BwCameraControlCanon *>(camera)) {
            canon->setScanPresent(false);
            known.append(canon);
        }

    for (qint32 index = 0; index < count && error == Eds::Ok; ++index) {
        BwEdsRef camera = 0;
        error = m_canonSdk->getChildAtIndex(list, index, &camera);
        // A failing child lookup also ends the loop, because the loop condition checks error. A
        // null reference returned with success is only skipped.
        if (error != Eds::Ok || !camera)
            continue;
        qDebug() << "Camera: " << Qt::hex << camera;
        bool matched = false;
        // Matching by reference relies on the layer keeping the same reference for a camera from
        // scan to scan.
        for (BwCameraControlCanon *canon : std::as_const(known)) {
            if (canon->cameraRef() != camera)
                continue;
            matched = true;
            canon->setScanPresent(true);
            canon->getDeviceInfo();
            // A camera seen again after it went away is offered again.
            showAgain(canon);
        }
        if (!matched) {
            auto *canon = new BwCameraControlCanon(m_canonSdk, camera);
            canon->setScanPresent(true);
            canon->getDeviceInfo();
            append(canon);
        }
    }

    // Loops over a copy, so the loop is not affected when removeList changes m_visible.
    for (BwCameraControl *camera : QList<BwCameraControl *>(m_visible)) {
        auto *canon = qobject_cast<BwCameraControlCanon *>(camera);
        if (canon && !canon->scanPresent()) {
            qDebug() << "Remove Camera: " << Qt::hex << canon->cameraRef();
            removeList(canon);
        }
    }
    if (list)
        m_canonSdk->release(list);
}
