/*
 * PTP codes the drivers send and compare, grouped as operations, responses, events and device
 * properties, plus the Vendor tag that selects a driver's code path. Standard PTP codes sit in the
 * 0x1000, 0x2000, 0x4000 and 0x5000 ranges. Vendor extensions use 0x9000, 0xC000 and 0xD000, where
 * the same number can mean different things on different makes, so callers branch on vendor before
 * using them.
 */
#pragma once

#include <QtGlobal>

// PTP operation, response, event and device-property codes the drivers use.
namespace Ptp {

enum Operation : quint16 {
    GetDeviceInfo = 0x1001,
    OpenSession = 0x1002,
    CloseSession = 0x1003,
    GetObjectInfo = 0x1008,
    GetObject = 0x1009,
    InitiateCapture = 0x100E,
    GetDevicePropDesc = 0x1014,
    GetDevicePropValue = 0x1015,
    SetDevicePropValue = 0x1016,
    NikonInitiateCaptureRecInSdram = 0x90C0,
    NikonAfDrive = 0x90C1,
    NikonGetEvent = 0x90C7,
    NikonDeviceReady = 0x90C8,
    NikonAfAndCaptureRecInSdram = 0x90CB,
    NikonStartLiveView = 0x9201,
    NikonEndLiveView = 0x9202,
    NikonGetLiveViewImage = 0x9203,
    NikonMfDrive = 0x9204,
    CanonGetObject = 0x9104,
    CanonRemoteRelease = 0x910F,
    CanonSetDevicePropValueEx = 0x9110,
    CanonResetUILock = 0x911C,
    CanonRequestDevPropValue = 0x9127,
    CanonGetEvfImage = 0x9153,
    CanonDoAf = 0x9154,
    CanonDriveLens = 0x9155,
};

enum Response : quint16 {
    // Ok is nonzero, so a result of 0 from a command never counts as success.
    Ok = 0x2001,
    GeneralError = 0x2002,
    SessionNotOpen = 0x2003,
    OperationNotSupported = 0x2005,
    InvalidObjectHandle = 0x2009,
    DevicePropNotSupported = 0x200A,
    DeviceBusy = 0x2019,
    InvalidDevicePropValue = 0x201C,
    SessionAlreadyOpen = 0x201E,
};

enum Event : quint16 {
    ObjectAdded = 0x4002,
    DevicePropChanged = 0x4006,
    CaptureComplete = 0x400D,
    NikonObjectAddedInSdram = 0xC101,
};

enum Property : quint16 {
    BatteryLevel = 0x5001,
    ImageSize = 0x5003,
    CompressionSetting = 0x5004,
    WhiteBalance = 0x5005,
    FNumber = 0x5007,
    FocalLength = 0x5008,
    ExposureTime = 0x500D,
    ExposureProgramMode = 0x500E,
    ExposureIndex = 0x500F,
    NikonAfModeSelect = 0xD08D,
    NikonOrientationSensorMode = 0xD092,
    NikonExposureStatus = 0xD10A,
    NikonRecordingMedia = 0xD10B,
    NikonOrientation = 0xD10E,
    NikonLiveViewMode = 0xD1A0,
    NikonLiveViewStatus = 0xD1A2,
    NikonLiveViewProhibitionCondition = 0xD1A4,
    CanonEvfOutputDevice = 0xD1B0,
    NikonExposureIndicateStatus = 0xD1B1,
};

// Not a PTP code; the drivers compare m_vendor against it.
enum Vendor { Generic = 0, Canon = 1, Nikon = 2 };

} // namespace Ptp
