// The Canon camera scan of the camera list.
#include "camera/bwcameralist.h"
#include "camera/bwptpdevicebrowser.h"

void BwCameraList::updateCanonCameraList()
{
    if (!m_canonSdk)
        return;
}
