/*
 * Drives whole capture runs of BwTurntableSequence against a pseudo-terminal turntable running the
 * shipped stepper script, with a test camera or a simulated PTP camera. Each test builds a Rig,
 * sets the run's fields and starts it, then waits through signal spies for finished or aborted. It
 * then checks the names stored in the project's slots, the files in the picture folder and the
 * commands the table received. Rig declares its members so that the temporary folder is destroyed
 * last and the table's thread stops before the camera goes. init() clears QSettings so that one
 * test's port and timeout do not reach the next.
 */
#include "capture/bwturntablecontrol.h"
#include "capture/bwturntablesequence.h"
#include "capture/widgets/bwscriptui.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "ptyturntable.h"
#include "sequenceproject.h"
#include "testcamera.h"
#include "simulatedcamera.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Script expression for file names: column and row are padded to three digits with '0', so column
// 0, row 1 becomes image_000_001.jpg, as completeRun expects.
const char *const Pattern = "'image_'+ fill(column,3,'0') + '_' + fill(row,3,'0') + '.jpg'";

// A project, the pseudo-terminal turntable driven by the shipped stepper
// script, a test camera and a run over all columns and rows. The script waits
// answerSeconds for the table's answers (long enough for a loaded machine).
struct Rig
{
    Rig(int columns, int rows, const QStringList &caps, BwCameraControl *otherCamera = nullptr,
        int answerSeconds = 10)
    {
        table.setCaps(caps);
        // The stepper script finds the pseudo-terminal and its answer timeout through these keys,
        // so they are written before the script is loaded.
        QSettings().setValue(QStringLiteral("turntable/settings/stepper/port"), table.portName());
        QSettings().setValue(QStringLiteral("turntable/settings/stepper/timeout"), answerSeconds);
        // The project gets columns × rows image slots; slotNames lists them in this order, column
        // fastest.
        project.init(columns, rows, 1, 1);
        host.setPanelFactory(&panels);
        host.loadScript(QStringLiteral(":/turntables/generic-stepper.qs"));
        // The handler runs when the table receives a shoot command. The queued call makes the
        // camera deliver on its own thread rather than on the table's thread.
        table.setShootHandler([this] { QMetaObject::invokeMethod(&camera, &TestCamera::deliver, Qt::QueuedConnection); });
        // When a driver is passed in, it takes the pictures and the TestCamera is left unused.
        run = new BwTurntableSequence(&project, otherCamera ? otherCamera : &camera, &host);
        // A table that is not multirow gets a single row, so a GOTO-only table fills only the
        // first row's slots.
        run->setRange(columns, host.isMultirow() ? rows : 1, 1);
        run->imageFolder = dir.filePath(QStringLiteral("shots"));
        run->fileNamePattern = QString::fromLatin1(Pattern);
        run->renameFiles = true;
        // Zero delays keep each slot's move-shoot cycle short enough for the test timeouts.
        run->preTriggerDelay = 0;
        run->postTriggerDelay = 0;
    }
    // The destructor body runs before any member is destroyed, so the run is deleted while its
    // project, host and camera still exist.
    ~Rig() { delete run; }

    QStringList slotNames() const
    {
        // A slot with no picture has an empty fileName, which shows here as an empty string.
        QStringList names;
        for (const auto &slot : project.images)
            names << QFileInfo(slot->fileName).fileName();
        return names;
    }
    QStringList folderFiles(const QString &name = QStringLiteral("shots")) const
    {
        // Only files, sorted by name, so the list can be compared with a sorted expectation.
        return QDir(dir.filePath(name)).entryList(QDir::Files, QDir::Name);
    }
    // Takes the pictures another program drops into folder (taken there as
    // folderMode says), keeping their names.
    void watchFolder(const QString &folder, int folderMode)
    {
        run->triggerMode = 2;
        run->sourceMode = 1;
        run->folderMode = folderMode;
        // With renaming off, each slot takes the dropped file's own name.
        run->renameFiles = false;
        run->fileSettleTime = 50;
        run->setWatchedFolder(folder);
    }
    // Turns the project into an image sequence of one row, named seq/img_<column>.jpg.
    // The project's load result; -1 when the file can't be written.
    int useSequence()
    {
        const QString file = dir.filePath(QStringLiteral("box.sfgr"));
        // One frame per project column, named from the column alone, so the sequence has a single
        // row.
        if (!writeSequenceProject(file, "'seq/img_' + column + '.jpg'", project.columns))
            return -1;
        // The project's load result; the tests expect 0.
        return project.load(file, nullptr);
    }

    // Declared first, so the folder and its pictures are removed after every other member has
    // gone.
    QTemporaryDir dir;
    BwScriptPanels panels;
    BwObjectProject project;
    BwTurntableControl host;
    TestCamera camera;
    BwTurntableSequence *run = nullptr;
    // Last, so that its thread has stopped before the camera goes.
    PtyTurntable table;
};

// Commands the pseudo-terminal table reports it understands. A list with only GOTO gives a
// single-row table that does not step.
const QStringList AllCaps{"STEP", "GOTO", "TILT", "SHOOT", "SPIN"};

} // namespace

class TestBwTurntableSequence : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initObjectConfigMaps(); }
    // Keeps the port and timeout settings written by one test's Rig from reaching the next test.
    void init() { QSettings().clear(); }
    void completeRun_data();
    void completeRun();
    void simulatedCamera_data();
    void simulatedCamera();
    void cancel();
    void cameraError();
    void missingPictureEndsRun();
    void reshootParksWithFinishedPending();
    void turntableTimeout();
    void quickShoot();
    void emptyPictureFolderRefused();
    void strayPicturesAreKept();
    void unsafeNames_data();
    void unsafeNames();
    void existingFilesAreKept();
    void sequenceSlotsAreShotAgain_data();
    void sequenceSlotsAreShotAgain();
    void writeErrorEndsRun();
    void watchedFolder_data();
    void watchedFolder();
    void unreadableWatchedPicture_data();
    void unreadableWatchedPicture();
    void stateTexts();
    void pauseDefersNextState();
};

void TestBwTurntableSequence::completeRun_data()
{
    QTest::addColumn<int>("triggerMode");
    QTest::addColumn<QStringList>("caps");
    QTest::addColumn<int>("pictures");
    // Multirow tables shoot all 3 × 2 slots; the GOTO-only table shoots one row of 3.
    QTest::newRow("program triggers, multi-row table") << 0 << AllCaps << 6;
    QTest::newRow("table triggers") << 1 << AllCaps << 6;
    QTest::newRow("single-row table without steps") << 0 << QStringList{"GOTO"} << 3;
}

void TestBwTurntableSequence::completeRun()
{
    QFETCH(int, triggerMode);
    QFETCH(QStringList, caps);
    QFETCH(int, pictures);
    Rig rig(3, 2, caps);
    QVERIFY(rig.host.isConnected());
    rig.run->triggerMode = triggerMode;
    QSignalSpy finished(rig.run, &BwTurntableSequence::finished);
    QSignalSpy images(rig.run, &BwTurntableSequence::currentImageChanged);
    rig.run->start();
    // A whole run moves the table over the pseudo-terminal, so it gets up to a minute.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    QCOMPARE(rig.run->seqState(), BwTurntableSequence::Finished);
    QStringList expected{"image_000_000.jpg", "image_001_000.jpg", "image_002_000.jpg",
                         "image_000_001.jpg", "image_001_001.jpg", "image_002_001.jpg"};
    // Slots the run never reached stay empty; on the single-row table that is the whole second
    // row.
    for (int i = pictures; i < 6; ++i)
        expected[i].clear();
    QCOMPARE(rig.slotNames(), expected);
    // The folder holds only the pictures taken, so empty names are dropped and the rest sorted to
    // match entryList.
    expected.removeAll(QString());
    expected.sort();
    QCOMPARE(rig.folderFiles(), expected);
    QCOMPARE(images.count(), pictures);
    // The final emission is one step past the last slot, which wraps into state 1 as in
    // BwTurntablePosition.
    QCOMPARE(images.last(), (QVariantList{0, 0, 1})); // past the last slot
    if (pictures == 6)
        QVERIFY(rig.table.commands().contains(QStringLiteral("TILT 2 1")));
    else
        QVERIFY(rig.table.commands().contains(QStringLiteral("GOTO 3 2")));
}

void TestBwTurntableSequence::simulatedCamera_data()
{
    QTest::addColumn<bool>("cameraFails");
    QTest::newRow("whole run") << false;
    QTest::newRow("camera refuses the shot") << true;
}

// The simulated PTP camera through its driver, as the capture window uses it.
void TestBwTurntableSequence::simulatedCamera()
{
    QFETCH(bool, cameraFails);
    SimulatedCamera sim(Ptp::Generic, false);
    // The simulated device fails InitiateCapture, so the first trigger is refused.
    if (cameraFails)
        sim.device->failOperation(Ptp::InitiateCapture, 0x2019);
    Rig rig(3, 2, AllCaps, sim.driver.get());
    QSignalSpy finished(rig.run, &BwTurntableSequence::finished);
    QSignalSpy aborted(rig.run, &BwTurntableSequence::aborted);
    QSignalSpy errors(rig.run, &BwTurntableSequence::errorLog);
    rig.run->start();
    // Joins the logged errors so that a timed-out wait shows them in its failure message.
    const auto logged = [&] {
        QStringList lines;
        for (const QList<QVariant> &error : std::as_const(errors))
            lines << error.first().toString();
        return lines.join(QLatin1Char('\n')).toLocal8Bit();
    };
    // Waits for either ending; exactly one of finished or aborted must be emitted.
    QTRY_VERIFY2_WITH_TIMEOUT(finished.count() + aborted.count() == 1, logged().constData(), 60000);
    if (cameraFails) {
        QCOMPARE(aborted.count(), 1);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("Error triggering camera"));
        QVERIFY(rig.folderFiles().isEmpty());
        return;
    }
    QVERIFY2(finished.count() == 1, logged().constData());
    QCOMPARE(rig.folderFiles().size(), 6);
    // Each slot's file must decode as an image, not merely exist.
    for (const auto &slot : rig.project.images)
        QVERIFY(!QImage(slot->fileName).isNull());
}

void TestBwTurntableSequence::cancel()
{
    Rig rig(4, 1, AllCaps);
    QSignalSpy aborted(rig.run, &BwTurntableSequence::aborted);
    QSignalSpy finished(rig.run, &BwTurntableSequence::finished);
    connect(rig.run, &BwTurntableSequence::currentImageChanged, this, [&rig](int column) {
        // Both the host and the run are stopped once column 2 is announced, so only columns 0 and
        // 1 get pictures.
        if (column == 2) {
            rig.host.abort();
            rig.run->abort();
        }
    });
    rig.run->start();
    QTRY_COMPARE(aborted.count(), 1);
    // A picture still on its way after the cancel is kept beside the others.
    rig.camera.deliver();
    QTRY_COMPARE(rig.folderFiles().size(), rig.camera.delivered);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(rig.run->seqState(), BwTurntableSequence::Aborted);
    QCOMPARE(rig.slotNames(), (QStringList{"image_000_000.jpg", "image_001_000.jpg", "", ""}));
}

void TestBwTurntableSequence::cameraError()
{
    Rig rig(3, 1, AllCaps);
    // With this result, the test expects "Error triggering camera" and an abort before any slot
    // gets a picture.
    rig.camera.result = 2;
    QSignalSpy errors(rig.run, &BwTurntableSequence::errorLog);
    QSignalSpy aborted(rig.run, &BwTurntableSequence::aborted);
    rig.run->start();
    QTRY_COMPARE(aborted.count(), 1);
    QCOMPARE(errors.first().first().toString(), QStringLiteral("Error triggering camera"));
    QCOMPARE(rig.slotNames(), (QStringList{"", "", ""}));
}

void TestBwTurntableSequence::missingPictureEndsRun()
{
    Rig rig(3, 1, AllCaps);
    rig.camera.delayMs = 60000; // accepted, never delivered
    // The 200 ms picture timeout runs out long before the delayed delivery, so the run aborts with
    // "No picture arrived".
    rig.run->pictureTimeout = 200;
    QSignalSpy errors(rig.run, &BwTurntableSequence::errorLog);
    QSignalSpy aborted(rig.run, &BwTurntableSequence::aborted);
    rig.run->start();
    QTRY_COMPARE(aborted.count(), 1);
    QCOMPARE(errors.first().first().toString(), QStringLiteral("No picture arrived"));
}

void TestBwTurntableSequence::reshootParksWithFinishedPending()
{
    Rig rig(4, 1, AllCaps);
    rig.run->setOffset(0, 0, 0);
    QSignalSpy images(rig.run, &BwTurntableSequence::currentImageChanged);
    // The host must be in a sequence of 4 × 1 before a single slot can be shot again.
    rig.host.startSequence(4, 1); // as the run that shot the series did
    rig.run->reshoot(3, 0, 0);
    // After a reshoot the run parks in Paused, and its pending next state is Finished rather than
    // the next slot.
    QTRY_COMPARE(rig.run->seqState(), BwTurntableSequence::Paused);
    QCOMPARE(rig.run->nextSeqState(), BwTurntableSequence::Finished);
    QVERIFY(rig.table.commands().contains(QStringLiteral("GOTO 4 3")));
    QCOMPARE(rig.slotNames(), (QStringList{"", "", "", "image_003_000.jpg"}));
    // The last announced position is one column past the reshot slot.
    QCOMPARE(images.last(), (QVariantList{4, 0, 0}));
}

void TestBwTurntableSequence::turntableTimeout()
{
    // A one-second answer timeout, so the silent table fails well inside the 5 s wait.
    Rig rig(3, 1, AllCaps, nullptr, 1);
    QSignalSpy runErrors(rig.run, &BwTurntableSequence::errorLog);
    QSignalSpy hostErrors(&rig.host, &BwTurntableControl::errorLog);
    QSignalSpy aborted(rig.run, &BwTurntableSequence::aborted);
    rig.table.setSilent(true);
    rig.run->start();
    QTRY_COMPARE_WITH_TIMEOUT(aborted.count(), 1, 5000);
    QCOMPARE(hostErrors.first().first().toString(), QStringLiteral("Turntable: no answer within 1 s"));
    QCOMPARE(runErrors.first().first().toString(), QStringLiteral("Could not move table"));
    // The first slot is shot at the starting position; the failed move ends the run before the
    // second slot.
    QCOMPARE(rig.slotNames(), (QStringList{"image_000_000.jpg", "", ""}));
}

void TestBwTurntableSequence::quickShoot()
{
    Rig rig(5, 1, AllCaps);
    rig.run->quickShoot();
    // quickShoot returns only after the run has finished, so no waiting is needed.
    QCOMPARE(rig.run->seqState(), BwTurntableSequence::Finished);
    QCOMPARE(rig.folderFiles().size(), 5);
    QVERIFY(rig.table.commands().contains(QStringLiteral("SPIN 5")));
    QCOMPARE(rig.host.tablePos.column, 5);
}

void TestBwTurntableSequence::emptyPictureFolderRefused()
{
    Rig rig(3, 1, AllCaps);
    rig.run->imageFolder.clear();
    QSignalSpy errors(rig.run, &BwTurntableSequence::errorLog);
    rig.run->start();
    // start() refuses at once: the state is Aborted immediately, no picture is taken and no step
    // command is sent.
    QCOMPARE(rig.run->seqState(), BwTurntableSequence::Aborted);
    QCOMPARE(errors.first().first().toString(), QStringLiteral("No picture folder"));
    QCOMPARE(rig.camera.shots, 0);
    QVERIFY(!rig.table.commands().contains(QStringLiteral("STEP 3")));
}

void TestBwTurntableSequence::strayPicturesAreKept()
{
    Rig rig(3, 1, AllCaps);
    QSignalSpy announced(rig.run, qOverload<const QByteArray &, const QString &, int, int, int>(&BwTurntableSequence::newImage));
    // A picture with no run under way is announced at position -1, -1, -1 and saved under the
    // camera's name without filling a slot.
    rig.camera.deliver(); // no run under way
    QCOMPARE(announced.count(), 1);
    // mid(2) skips the bytes and name arguments and keeps the three position arguments.
    QCOMPARE(announced.first().mid(2), (QVariantList{-1, -1, -1}));
    QCOMPARE(rig.folderFiles(), QStringList{"IMG_0001.JPG"});
    QCOMPARE(rig.slotNames(), (QStringList{"", "", ""}));
}

void TestBwTurntableSequence::unsafeNames_data()
{
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("cameraName");
    QTest::addColumn<QString>("stored");
    QTest::newRow("camera folder dropped") << false << "" << "DCIM/100/IMG_7.JPG" << "IMG_7.JPG";
    // Camera names lose any folder part, including upward ones, so only the base name is kept.
    QTest::newRow("camera path upward") << false << "" << "../../escape.jpg" << "escape.jpg";
    // A name of ".." leaves nothing usable, so the slot stays empty and the run aborts.
    QTest::newRow("camera dot-dot") << false << "" << ".." << "";
    // A pattern that climbs out of the folder is refused the same way.
    QTest::newRow("pattern upward") << true << "'../up.jpg'" << "IMG.JPG" << "";
}

void TestBwTurntableSequence::unsafeNames()
{
    QFETCH(bool, rename);
    QFETCH(QString, pattern);
    QFETCH(QString, cameraName);
    QFETCH(QString, stored);
    Rig rig(2, 1, AllCaps);
    rig.run->renameFiles = rename;
    rig.run->fileNamePattern = pattern;
    rig.camera.result = 1; // the test delivers the picture itself
    rig.run->triggerMode = 2;
    QSignalSpy errors(rig.run, &BwTurntableSequence::errorLog);
    rig.run->start();
    // The run must be waiting for a download before the picture is handed in by hand.
    QTRY_COMPARE(rig.run->seqState(), BwTurntableSequence::DownloadImage);
    rig.run->newImage(TestCamera::jpeg(), cameraName);
    QCOMPARE(QFileInfo(rig.project.images[0]->fileName).fileName(), stored);
    QVERIFY(!QFileInfo::exists(rig.dir.filePath(QStringLiteral("up.jpg"))));
    QVERIFY(!QFileInfo::exists(rig.dir.filePath(QStringLiteral("escape.jpg"))));
    QDir root(rig.dir.path());
    // Nothing may land in the temporary folder's root, where the upward names would point.
    QCOMPARE(root.entryList(QDir::Files).size(), 0);
    if (stored.isEmpty()) {
        QCOMPARE(rig.run->seqState(), BwTurntableSequence::Aborted);
        QVERIFY(errors.first().first().toString().startsWith(QStringLiteral("Invalid file name")));
        // The refused picture is still saved inside the picture folder under a name the run
        // chooses.
        QCOMPARE(rig.folderFiles().size(), 1); // kept under a safe name
    }
}

void TestBwTurntableSequence::existingFilesAreKept()
{
    Rig rig(2, 1, AllCaps);
    QDir().mkpath(rig.run->imageFolder);
    QFile old(rig.run->imageFolder + QStringLiteral("/image_000_000.jpg"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old picture");
    old.close();
    QSignalSpy finished(rig.run, &BwTurntableSequence::finished);
    rig.run->start();
    QTRY_COMPARE(finished.count(), 1);
    // An existing file with the slot's name is not overwritten: the new picture gets a _1 suffix.
    QCOMPARE(rig.slotNames(), (QStringList{"image_000_000_1.jpg", "image_001_000.jpg"}));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old picture"));
}

void TestBwTurntableSequence::sequenceSlotsAreShotAgain_data()
{
    QTest::addColumn<int>("reshootColumn"); // -1: a whole second run
    QTest::addColumn<QList<bool>>("replaced");
    QTest::newRow("second run") << -1 << QList<bool>{true, true, true};
    QTest::newRow("reshoot of the middle slot") << 1 << QList<bool>{false, true, false};
    QTest::newRow("reshoot of the first slot") << 0 << QList<bool>{true, false, false};
}

// A sequence names every slot's picture, so shooting a slot again replaces
// its picture and leaves the rest of the folder alone.
void TestBwTurntableSequence::sequenceSlotsAreShotAgain()
{
    QFETCH(int, reshootColumn);
    QFETCH(QList<bool>, replaced);
    Rig rig(3, 1, AllCaps);
    // Load must succeed (0) and turn the project into an image sequence before the run starts.
    QCOMPARE(rig.useSequence(), 0);
    QCOMPARE(rig.project.inputType(), ObjectInputSequence);
    const QStringList names{"img_0.jpg", "img_1.jpg", "img_2.jpg"};
    const QString seq = rig.dir.filePath(QStringLiteral("seq"));
    QDir().mkpath(seq);
    const auto writeTo = [&seq](const QString &name, const QByteArray &bytes) {
        QFile file(seq + QLatin1Char('/') + name);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // Slot 1 already has a file that is not a picture, and the folder holds an unrelated
    // notes.txt.
    QVERIFY(writeTo(names[1], "picture of an earlier session"));
    QVERIFY(writeTo(QStringLiteral("notes.txt"), "not a slot"));
    QSignalSpy errors(rig.run, &BwTurntableSequence::errorLog);
    QSignalSpy finished(rig.run, &BwTurntableSequence::finished);
    rig.run->start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    QCOMPARE(errors.count(), 0);
    for (const QString &name : names) {
        QVERIFY2(!QImage(seq + QLatin1Char('/') + name).isNull(), qPrintable(name));
        // Overwriting with text makes the slots shot again the only ones that decode after the
        // second pass.
        QVERIFY(writeTo(name, "marker")); // tells a replaced picture from a kept one
    }

    if (reshootColumn < 0) {
        rig.run->start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 60000);
    } else {
        rig.run->reshoot(reshootColumn, 0, 0);
        // A reshoot parks with Finished pending instead of emitting finished, so the wait watches
        // the pending state.
        QTRY_COMPARE_WITH_TIMEOUT(rig.run->nextSeqState(), BwTurntableSequence::Finished, 60000);
    }
    QCOMPARE(errors.count(), 0);
    // Sequence slots are written under their own names, with no _1 copies added beside them.
    QCOMPARE(rig.folderFiles(QStringLiteral("seq")), (QStringList{"img_0.jpg", "img_1.jpg", "img_2.jpg", "notes.txt"}));
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(rig.project.images[i]->fileName, seq + QLatin1Char('/') + names[i]);
        QCOMPARE(QImage(rig.project.images[i]->fileName).isNull(), !replaced[i]);
    }
    QFile notes(seq + QStringLiteral("/notes.txt"));
    QVERIFY(notes.open(QIODevice::ReadOnly));
    QCOMPARE(notes.readAll(), QByteArray("not a slot"));
    // The shots folder is never created, because sequence pictures go to the sequence's own
    // folder.
    QVERIFY(!QFileInfo::exists(rig.dir.filePath(QStringLiteral("shots"))));
}

void TestBwTurntableSequence::writeErrorEndsRun()
{
    Rig rig(2, 1, AllCaps);
    // Because a file sits at the folder's path, the folder cannot be created, so saving the first
    // picture fails.
    QFile blocker(rig.run->imageFolder); // a file where the folder should be
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QSignalSpy errors(rig.run, &BwTurntableSequence::errorLog);
    QSignalSpy aborted(rig.run, &BwTurntableSequence::aborted);
    rig.run->start();
    QTRY_COMPARE(aborted.count(), 1);
    QVERIFY(errors.last().first().toString().startsWith(QStringLiteral("Error writing")));
    QCOMPARE(rig.slotNames(), (QStringList{"", ""}));
}

void TestBwTurntableSequence::watchedFolder_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<QString>("slotFolder");
    // Mode 0 leaves the picture in the watched folder; modes 1 and 2 put it into the shots folder.
    QTest::newRow("link") << 0 << false << "incoming";
    QTest::newRow("copy") << 1 << false << "shots";
    QTest::newRow("move") << 2 << false << "shots";
    // When the shots path is blocked by a file, a failed copy or move leaves the slot pointing at
    // the watched file.
    QTest::newRow("failed move keeps the real file") << 2 << true << "incoming";
    QTest::newRow("failed copy keeps the real file") << 1 << true << "incoming";
}

void TestBwTurntableSequence::watchedFolder()
{
    QFETCH(int, folderMode);
    QFETCH(bool, blocked);
    QFETCH(QString, slotFolder);
    Rig rig(2, 1, AllCaps);
    const QString incoming = rig.dir.filePath(QStringLiteral("incoming"));
    QDir().mkpath(incoming);
    // A file that is already in the folder before watching starts must not be taken; the slots
    // expect only a.jpg and b.jpg.
    QFile before(incoming + QStringLiteral("/before.jpg"));
    QVERIFY(before.open(QIODevice::WriteOnly));
    before.write(TestCamera::jpeg());
    before.close();
    if (blocked) {
        // The file closes at the end of this block but stays on disk, blocking the shots folder.
        QFile blocker(rig.run->imageFolder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    rig.watchFolder(incoming, folderMode);
    QSignalSpy finished(rig.run, &BwTurntableSequence::finished);
    rig.run->start();
    const QStringList names{"a.jpg", "b.jpg"};
    for (int i = 0; i < names.size(); ++i) {
        // Each file is dropped only once the run waits for it, and the loop waits until the slot
        // takes it.
        QTRY_COMPARE(rig.run->seqState(), BwTurntableSequence::DownloadImage);
        QFile file(incoming + QLatin1Char('/') + names[i]);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(TestCamera::jpeg());
        file.close();
        QTRY_VERIFY(!rig.project.images[i]->fileName.isEmpty());
    }
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(rig.slotNames(), (QStringList{"a.jpg", "b.jpg"}));
    for (const auto &slot : rig.project.images) {
        QCOMPARE(QFileInfo(slot->fileName).dir().dirName(), slotFolder);
        QVERIFY(QFileInfo::exists(slot->fileName));
    }
}

void TestBwTurntableSequence::unreadableWatchedPicture_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // A 16 × 12 greyscale image filled with mid grey, encoded in each format by the lambda below.
    QImage grey(16, 12, QImage::Format_Grayscale8);
    grey.fill(128);
    const auto encoded = [&grey](const char *format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        grey.save(&buffer, format);
        return bytes;
    };
    const QByteArray garbage("these bytes are no picture at all");
    // Both JPEG cases run in every folder mode; the PNG and text cases use mode 1 only.
    for (int mode : {0, 1, 2}) {
        QTest::addRow("greyscale JPEG, folder mode %d", mode) << mode << "bad.jpg" << encoded("JPG") << "greyscale picture";
        QTest::addRow("garbage named .jpg, folder mode %d", mode) << mode << "bad.jpg" << garbage << "Not a JPEG file";
    }
    QTest::newRow("greyscale PNG") << 1 << "bad.png" << encoded("PNG") << "greyscale picture";
    QTest::newRow("not a picture at all") << 1 << "notes.txt" << garbage << "not a picture file";
}

// A watched file the readers refuse is named in the log with the reason and
// left where it is; the slot keeps waiting and takes the next good picture.
void TestBwTurntableSequence::unreadableWatchedPicture()
{
    QFETCH(int, folderMode);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    Rig rig(1, 1, AllCaps);
    const QString incoming = rig.dir.filePath(QStringLiteral("incoming"));
    QDir().mkpath(incoming);
    rig.watchFolder(incoming, folderMode);
    QSignalSpy errors(rig.run, &BwTurntableSequence::errorLog);
    QSignalSpy finished(rig.run, &BwTurntableSequence::finished);
    rig.run->start();
    QTRY_COMPARE(rig.run->seqState(), BwTurntableSequence::DownloadImage);

    const QString bad = incoming + QLatin1Char('/') + name;
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // Exactly one error is logged for the bad file. Its message must contain the native path and
    // the reason.
    QTRY_COMPARE(errors.count(), 1);
    const QString message = errors.first().first().toString();
    QVERIFY2(message.contains(QDir::toNativeSeparators(bad)) && message.contains(reason), qPrintable(message));
    QVERIFY(rig.project.images[0]->fileName.isEmpty());
    QVERIFY(QFileInfo::exists(bad));
    // The run keeps waiting for this slot instead of aborting.
    QCOMPARE(rig.run->seqState(), BwTurntableSequence::DownloadImage);

    QFile good(incoming + QStringLiteral("/good.jpg"));
    QVERIFY(good.open(QIODevice::WriteOnly));
    good.write(TestCamera::jpeg());
    good.close();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(rig.slotNames(), QStringList{"good.jpg"});
    QVERIFY(!rig.project.images[0]->thumbnail.isNull());
    // The good picture adds no error, so the count stays at one.
    QCOMPARE(errors.count(), 1);
}

void TestBwTurntableSequence::stateTexts()
{
    Rig rig(24, 1, AllCaps);
    // Before any run, the state text is "Unknown".
    QCOMPARE(rig.run->stateAsString(), QStringLiteral("Unknown"));
    rig.run->triggerMode = 2;
    rig.run->capturePos.setPos(2, 0, 0);
    rig.run->triggerCamera();
    // triggerCamera with this trigger mode enters DownloadImage. The text shows column 2 as 3.
    QCOMPARE(rig.run->stateAsString(), QStringLiteral("Download Image (3/1)"));
    QCOMPARE(rig.run->stateAsString(BwTurntableSequence::Finished), QStringLiteral("Finished"));
    // A value that is not a state gives an empty text.
    QCOMPARE(rig.run->stateAsString(BwTurntableSequence::States(77)), QString());
}

void TestBwTurntableSequence::pauseDefersNextState()
{
    Rig rig(3, 1, AllCaps);
    // The 50 ms delay keeps singleStep in MovePause long enough for pause() to arrive.
    rig.run->preTriggerDelay = 50;
    rig.run->singleStep();
    QCOMPARE(rig.run->seqState(), BwTurntableSequence::MovePause);
    rig.run->pause();
    QTRY_COMPARE(rig.run->seqState(), BwTurntableSequence::Paused);
    // Pausing defers the capture: it becomes the pending state, and no shot is taken until resume.
    QCOMPARE(rig.run->nextSeqState(), BwTurntableSequence::CapturingImage);
    QCOMPARE(rig.camera.shots, 0);
    rig.run->resume();
    QTRY_COMPARE(rig.camera.shots, 1);
}

QTEST_MAIN(TestBwTurntableSequence)
#include "tst_bwturntablesequence.moc"
