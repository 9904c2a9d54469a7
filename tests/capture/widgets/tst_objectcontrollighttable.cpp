/*
 * Checks that the light table's current-image selection drives the capture window's preview. A
 * picture file is shown turned by the crop orientation, an index the project has no image for
 * selects nothing and clears the preview, and a slot without a file selects an image but shows no
 * picture. initTestCase builds one project and one capture window that the test shares, and
 * cleanupTestCase deletes the window.
 */
#include "camera/widgets/bwcamerapreview.h"
#include "capture/widgets/objectcontrollighttable.h"
#include "capturewindowfixture.h"
#include "project/bwobjectimage.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestObjectControlLightTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void currentPicture();

private:
    QTemporaryDir m_dir;
    BwObjectProject m_project;
    DlgObjectControl *m_window = nullptr;
};

void TestObjectControlLightTable::initTestCase()
{
    // These settings are written before makeCaptureWindow runs, so the window is built with them
    // already in place.
    QSettings().setValue(QStringLiteral("webserver/enabled"), false);
    QSettings().setValue(QStringLiteral("general/turntable/dir"), m_dir.path());
    m_project.load(QStringLiteral(":/resources/new_project.sfgr"), nullptr);
    m_project.init(24, 2, 1, 1);
    m_window = makeCaptureWindow(&m_project);
}

void TestObjectControlLightTable::cleanupTestCase()
{
    delete m_window;
}

void TestObjectControlLightTable::currentPicture()
{
    const QString path = m_dir.filePath(QStringLiteral("shot.png"));
    QImage wide(40, 20, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QVERIFY(wide.save(path));
    m_project.image(2, 1, 0, 0)->fileName = path;
    // With orientation 270 the 40 x 20 picture is expected at 20 x 40, because width and height
    // swap.
    m_project.config->imageProcessing->crop->setOrientation(270);

    ObjectControlLightTable *table = m_window->lightTable();
    table->setCurrentImage(2, 1, 0);
    QCOMPARE(table->currentImage(), m_project.image(2, 1, 0, 0));
    QCOMPARE(m_window->preview()->shot().size(), QSize(20, 40)); // turned three quarters

    // The preview is cleared first, so the null checks below show that the later selections put no
    // picture back.
    m_window->preview()->setImage(QImage(), -1, -1, -1);
    table->setCurrentImage(30, 0, 0);
    QVERIFY(!table->currentImage());
    QVERIFY(m_window->preview()->shot().isNull());
    table->setCurrentImage(0, 0, 0); // a slot without a picture shows nothing
    QVERIFY(table->currentImage());
    QVERIFY(m_window->preview()->shot().isNull());
    // The orientation is reset to 0 so the shared project is left unrotated.
    m_project.config->imageProcessing->crop->setOrientation(0);
}

QTEST_MAIN(TestObjectControlLightTable)
#include "tst_objectcontrollighttable.moc"
