#include "camera/bwptpdevicebrowser.h"

BwPtpDeviceBrowser *BwPtpDeviceBrowser::createDefault(QObject *) { return nullptr; }
