/*
 * Tests BwImage colour management with Little CMS: the built-in srgbProfile and adobeRgbProfile
 * bytes, converting pixels to another profile, display conversion into a QImage, recognising sRGB,
 * the bwIccProfileProblem checks, the screen profile taken from settings, and assigning a profile
 * from EXIF data. Profiles travel as raw byte arrays in BwImage::icc, and tests open them with
 * cmsOpenProfileFromMem to inspect them. A profile that is empty, unreadable or unusable is
 * expected to act as sRGB: conversion leaves the pixels as they were, and toQImageCms matches
 * toQImage.
 */
#include "image/bwiccprofilecheck.h"
#include "image/bwimage.h"
#include "image/bwtiffifd.h"

#include "io/damagedprofiles.h"
#include "tiffbuilder.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>

#include <lcms2.h>

#include <cstring>

// Registers the format enum so it can be used as a QTest data column.
Q_DECLARE_METATYPE(BwImageFormat)

namespace {

// A picture with one saturated green pixel and one half-transparent grey.
BwImage *testPicture(BwImageFormat format)
{
    // The caller owns the returned image; the tests hold it in a QScopedPointer.
    auto *image = new BwImage(2, 1, format, BwColor(0, 0, 0, 0));
    image->setPixel(0, 0, 0, 0.99f, 0, 1);
    image->setPixel(1, 0, 0.5f, 0.5f, 0.5f, 0.5f);
    return image;
}

// An RGB profile with the sRGB primaries and white and the given tone curve,
// written by Little CMS as version 4.
QByteArray rgbProfile(cmsToneCurve *curve)
{
    const cmsCIExyY white = {0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve *curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    // The profile keeps its own copies of the curve, so the caller's curve is freed here once.
    // Callers hand over ownership of the curve they pass in.
    cmsFreeToneCurve(curve);
    cmsUInt32Number size = 0;
    // The first call, with a null buffer, only reports the size; the second call fills a buffer of
    // that size.
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(int(size), '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

} // namespace

class TestBwImageIcc : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Built profiles carry a fixed creation date: the same picture saved twice,
    // a second apart, gives the same bytes.
    void generatedProfilesAreRepeatable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("sRGB") << BwImage::srgbProfile();
        QTest::newRow("Adobe RGB") << BwImage::adobeRgbProfile();
    }

    void generatedProfilesAreRepeatable()
    {
        QFETCH(QByteArray, bytes);
        cmsHPROFILE profile = cmsOpenProfileFromMem(bytes.constData(), cmsUInt32Number(bytes.size()));
        QVERIFY(profile);
        QCOMPARE(cmsGetColorSpace(profile), cmsSigRgbData);
        // Zeroed so the fields stay defined if the read fails.
        struct tm created = {};
        QVERIFY(cmsGetHeaderCreationDateTime(profile, &created));
        cmsCloseProfile(profile);
        // The stamp must equal one fixed midnight value, so equal images give equal bytes.
        QCOMPARE(created.tm_year + 1900, 2000);
        QCOMPARE(created.tm_mon, 0);
        QCOMPARE(created.tm_mday, 1);
        QCOMPARE(created.tm_hour * 3600 + created.tm_min * 60 + created.tm_sec, 0);
    }

    void generatedAdobeProfile()
    {
        const QByteArray bytes = BwImage::adobeRgbProfile();
        cmsHPROFILE adobe = cmsOpenProfileFromMem(bytes.constData(), cmsUInt32Number(bytes.size()));
        QVERIFY(adobe);
        QCOMPARE(cmsGetColorSpace(adobe), cmsSigRgbData);
        QCOMPARE(cmsGetDeviceClass(adobe), cmsSigDisplayClass);
        // Expected to be a version 2 profile, unlike the version 4 profiles that rgbProfile
        // writes.
        QVERIFY(cmsGetProfileVersion(adobe) < 3.0);
        auto *trc = static_cast<cmsToneCurve *>(cmsReadTag(adobe, cmsSigGreenTRCTag));
        QVERIFY(trc);
        // 563/256 = 2.19921875 is the gamma the green curve must estimate to within 0.001.
        QVERIFY(qAbs(cmsEstimateGamma(trc, 0.001) - 563.0 / 256.0) < 0.001);
        // The primaries, adapted to the D50 connection space.
        cmsHPROFILE xyz = cmsCreateXYZProfile();
        cmsHTRANSFORM t = cmsCreateTransform(adobe, TYPE_RGB_DBL, xyz, TYPE_XYZ_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
        QVERIFY(t);
        // Three pixels, pure red, pure green and pure blue, each converted to XYZ; row i of
        // expected holds X, Y and Z for primary i.
        const double rgb[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        cmsCIEXYZ out[3];
        cmsDoTransform(t, rgb, out, 3);
        const double expected[3][3] = {{0.6097559, 0.3111242, 0.0194811},
                                       {0.2052401, 0.6256560, 0.0608902},
                                       {0.1492240, 0.0632197, 0.7448387}};
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(qAbs(out[i].X - expected[i][0]) < 0.002, qPrintable(QString::number(out[i].X)));
            QVERIFY2(qAbs(out[i].Y - expected[i][1]) < 0.002, qPrintable(QString::number(out[i].Y)));
            QVERIFY2(qAbs(out[i].Z - expected[i][2]) < 0.002, qPrintable(QString::number(out[i].Z)));
        }
        cmsDeleteTransform(t);
        cmsCloseProfile(xyz);
        cmsCloseProfile(adobe);
        BwImage image;
        image.icc = bytes;
        // The description is read from the profile bytes alone, on an image with no pixels.
        QCOMPARE(image.iccProfileDescription(), QStringLiteral("Adobe RGB (1998)"));
    }

    void nothingToConvert()
    {
        BwImage image(2, 2, BwImageFormat8, BwColor(0.2f, 0.4f, 0.6f, 1));
        // Without a profile there is nothing to convert: the call returns false, icc stays empty,
        // and 0.2, 0.4 and 0.6 read back as 51, 102 and 153 out of 255.
        QVERIFY(!image.convertToIccProfile(QByteArray()));
        QVERIFY(image.icc.isEmpty());
        QCOMPARE(image.pixelRgb(0, 0), qRgba(51, 102, 153, 255));
        QVERIFY(image.iccProfileDescription().isEmpty());
    }

    void convertFromAdobe_data()
    {
        QTest::addColumn<BwImageFormat>("format");
        QTest::newRow("8") << BwImageFormat8;
        QTest::newRow("16") << BwImageFormat16;
        QTest::newRow("float") << BwImageFormatFloat;
    }

    void convertFromAdobe()
    {
        QFETCH(BwImageFormat, format);
        QScopedPointer<BwImage> image(testPicture(format));
        image->icc = BwImage::adobeRgbProfile();
        const BwColor greyBefore = image->pixel(1, 0);
        QVERIFY(image->convertToIccProfile(QByteArray()));
        // After a conversion with an empty target, icc is replaced by the built-in sRGB bytes.
        QCOMPARE(image->icc, BwImage::srgbProfile());
        // Adobe green lies outside sRGB: red and blue clip towards 0.
        const BwColor green = image->pixel(0, 0);
        QVERIFY(green.g > 0.9f);
        QVERIFY(green.r < 0.05f);
        QCOMPARE(green.a, image->pixel(0, 0).a);
        // Grey stays grey, alpha passes unchanged.
        const BwColor grey = image->pixel(1, 0);
        QVERIFY(qAbs(grey.r - grey.b) < 0.01f);
        QCOMPARE(grey.a, greyBefore.a);
    }

    void unreadableProfiles()
    {
        BwImage image(2, 2, BwImageFormat8, BwColor(0.2f, 0.4f, 0.6f, 1));
        image.icc = "not a profile";
        // An unreadable image profile makes conversion fail and leaves icc and the display output
        // untouched. An unreadable target does the same with a valid sRGB source.
        QVERIFY(!image.convertToIccProfile(QByteArray()));
        QCOMPARE(image.icc, QByteArray("not a profile"));
        QCOMPARE(image.toQImageCms(QByteArray()), image.toQImage());
        QVERIFY(image.iccProfileDescription().isEmpty());
        image.icc = BwImage::srgbProfile();
        QVERIFY(!image.convertToIccProfile("garbage"));
        QCOMPARE(image.icc, BwImage::srgbProfile());
        QCOMPARE(image.toQImageCms("garbage"), image.toQImage());
    }

    // A profile fits pixels of its own colour space only.
    void profileFitsItsPixels_data()
    {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("problem");
        const QByteArray grey = imagetest::iccProfile("Spinforge grey", true);
        const int rgb = int(BwIccPixels::Rgb), greyPixels = int(BwIccPixels::Grey), cmyk = int(BwIccPixels::Cmyk);
        // An empty profile reports no problem. A mismatch names both the profile's colour space
        // and the pixels' colour space.
        QTest::newRow("none") << QByteArray() << rgb << QString();
        QTest::newRow("Adobe RGB, RGB pixels") << BwImage::adobeRgbProfile() << rgb << QString();
        QTest::newRow("grey, grey pixels") << grey << greyPixels << QString();
        QTest::newRow("Adobe RGB, grey pixels")
            << BwImage::adobeRgbProfile() << greyPixels << "it is made for RGB pixels, not for GRAY pixels";
        QTest::newRow("grey, CMYK pixels") << grey << cmyk << "it is made for GRAY pixels, not for CMYK pixels";
    }

    void profileFitsItsPixels()
    {
        QFETCH(QByteArray, profile);
        QFETCH(int, pixels);
        QFETCH(QString, problem);
        QCOMPARE(bwIccProfileProblem(profile, BwIccPixels(pixels)), problem);
    }

    // A profile that can't be used counts as none: the pixels are taken as
    // sRGB for conversion and display instead of as the profile would have it.
    void unusableProfilesCountAsSrgb_data()
    {
        QTest::addColumn<QByteArray>("profile");
        for (const imagetest::DamagedProfile &one : imagetest::damagedProfiles()) {
            // Only entries with a single payload longer than 14 bytes are used; those first 14
            // bytes are dropped, and the remainder is tried as a profile.
            if (one.payloads.size() == 1 && one.payloads.first().size() > 14)
                QTest::newRow(one.name) << one.payloads.first().mid(14);
        }
    }

    void unusableProfilesCountAsSrgb()
    {
        QFETCH(QByteArray, profile);
        // A colour any RGB profile but sRGB moves.
        BwImage image(2, 1, BwImageFormat8, BwColor(0.2f, 0.6f, 0.4f, 1));
        const QRgb colour = image.pixelRgb(0, 0);
        image.icc = profile;
        // Display through an unusable profile must match the plain conversion, and converting must
        // leave the pixel value as it was; the return value of the conversion is not checked.
        QCOMPARE(image.toQImageCms(QByteArray()), image.toQImage());
        image.convertToIccProfile(QByteArray());
        QCOMPARE(image.pixelRgb(0, 0), colour);
    }

    // sRGB is recognised by what the profile does, not by its bytes.
    void profileIsSrgb_data()
    {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<bool>("srgb");
        const double srgbCurve[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
        QTest::newRow("none") << QByteArray() << true;
        QTest::newRow("built-in sRGB") << BwImage::srgbProfile() << true;
        // Parametric type 4 is the piecewise curve Y = (aX + b)^g for X at or above d and Y = cX
        // below it, here filled with sRGB's constants. A profile rebuilt this way must still count
        // as sRGB.
        QTest::newRow("sRGB written anew") << rgbProfile(cmsBuildParametricToneCurve(nullptr, 4, srgbCurve)) << true;
        // The same primaries with a plain 2.2 power curve are rejected, which shows the tone curve
        // is part of the check.
        QTest::newRow("sRGB primaries, gamma 2.2") << rgbProfile(cmsBuildGamma(nullptr, 2.2)) << false;
        QTest::newRow("Adobe RGB") << BwImage::adobeRgbProfile() << false;
        // Unreadable bytes are not sRGB, while an empty array is.
        QTest::newRow("unreadable") << QByteArray("not a profile") << false;
    }

    void profileIsSrgb()
    {
        QFETCH(QByteArray, profile);
        QTEST(BwImage::profileIsSrgb(profile), "srgb");
        // Asked again, from the memory of the first answer.
        QTEST(BwImage::profileIsSrgb(profile), "srgb");
    }

    void displayConversion_data()
    {
        QTest::addColumn<BwImageFormat>("format");
        QTest::newRow("8") << BwImageFormat8;
        QTest::newRow("16") << BwImageFormat16;
        QTest::newRow("float") << BwImageFormatFloat;
    }

    void displayConversion()
    {
        QFETCH(BwImageFormat, format);
        QScopedPointer<BwImage> image(testPicture(format));
        QCOMPARE(image->toQImageCms(QByteArray()), image->toQImage()); // no profile
        image->icc = BwImage::srgbProfile();
        const QImage shown = image->toQImageCms(QByteArray());
        QCOMPARE(shown.format(), QImage::Format_ARGB32);
        // Alpha 0.5 becomes 128 (0.5 * 255 = 127.5, rounded up), and opaque stays 255.
        QCOMPARE(qAlpha(shown.pixel(1, 0)), 128);
        QCOMPARE(qAlpha(shown.pixel(0, 0)), 255);
        if (format != BwImageFormatFloat) // same profile: values stay
            QVERIFY(qAbs(qGreen(shown.pixel(0, 0)) - qGreen(image->toQImage().pixel(0, 0))) <= 1);
        image->icc = BwImage::adobeRgbProfile();
        const QImage fromAdobe = image->toQImageCms(QByteArray());
        // Converting from the adobeRgbProfile space leaves the near-pure green pixel with red
        // below 10 out of 255.
        QVERIFY(qRed(fromAdobe.pixel(0, 0)) < 10);
        QCOMPARE(qAlpha(fromAdobe.pixel(1, 0)), 128);
    }

    void screenProfileFromSetting()
    {
        // With no screenprofile setting, the returned screen profile is empty.
        QVERIFY(BwImage::getScreenIccProfile(nullptr).isEmpty());
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(BwImage::adobeRgbProfile());
        file.close();
        QSettings().setValue(QStringLiteral("general/screenprofile"), file.fileName());
        // With the setting naming a file, the bytes written to that file come back unchanged. The
        // key is removed afterwards so that later tests start without it.
        QCOMPARE(BwImage::getScreenIccProfile(nullptr), BwImage::adobeRgbProfile());
        QSettings().remove(QStringLiteral("general/screenprofile"));
    }

    void adobeTest_data()
    {
        QTest::addColumn<QByteArray>("exif");
        QTest::addColumn<bool>("assigned");
        // The row names give the meaning of the two adobeRgbExif values; only the first row's pair
        // is expected to assign a profile.
        QTest::newRow("uncalibrated with Adobe values") << adobeRgbExif(65535, 313) << true;
        QTest::newRow("sRGB colour space") << adobeRgbExif(1, 313) << false;
        QTest::newRow("other white point") << adobeRgbExif(65535, 3127) << false;
        QTest::newRow("no EXIF directory") << TiffBuilder().build() << false;
    }

    void adobeTest()
    {
        QFETCH(QByteArray, exif);
        QFETCH(bool, assigned);
        BwImage image(1, 1, BwImageFormat8, BwColor(0, 0, 0, 1));
        image.decodeExif(exif);
        // testForAdobeRGB runs after decodeExif. A block with no EXIF directory leaves icc empty.
        image.testForAdobeRGB();
        QCOMPARE(image.icc == BwImage::adobeRgbProfile(), assigned);
        // When no profile is assigned, icc stays empty rather than receiving some other profile.
        QCOMPARE(image.icc.isEmpty(), !assigned);
    }
};

QTEST_GUILESS_MAIN(TestBwImageIcc)
#include "tst_bwimageicc.moc"
