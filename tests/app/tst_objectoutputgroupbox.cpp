/*
 * Tests the group box that stands for one output of an object project in the main window. It
 * covers the size text, default file names of new outputs, the window size taken from the
 * pictures, boxes following the project's outputs, and removing, creating and opening outputs.
 * Each test writes a project into a folder of its own through AppFixture and opens it in an
 * ObjectMainWindow. It swaps the exporter and the prompts (save name, question, open URL, reveal)
 * for lambdas that record their calls, then drives the box through its buttons or its exportFile
 * and openFile methods.
 */
#include "appfixture.h"
#include "foundation/bwtexthelpers.h"

#include "app/objectmainwindow.h"
#include "app/objectoutputgroupbox.h"
#include "foundation/widgets/bwfilelabel.h"
#include "app/outputexporter.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectoutput.h"
#include "project/sfgconfigobjectoutputhtmlcss.h"
#include "webserver/widgets/bwwebserverdialog.h"
#include "image/bwimage.h"
#include "damagedjpeg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

// QTest runs each slot once, or once per row when it has a _data slot, calling init before it and
// cleanup after it.
class TestObjectOutputGroupBox : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests, after AppFixture's own setup.
    void initTestCase()
    {
        // The locale set next holds for the whole run, so sizeText gives "1,000.0 kB" and the
        // width label in boxesFollowProject gives "1,200".
        AppFixture::initTestCase();
        // Sizes and widths are shown with the locale's grouping.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void init();
    // An empty exporter replaces the test's lambda, which captures locals of a finished test by
    // reference and must not be called later.
    void cleanup() { setOutputExporter({}); }
    void sizeText_data();
    void sizeText();
    void defaultNames_data();
    void defaultNames();
    void defaultNameBesideExisting_data();
    void defaultNameBesideExisting();
    void windowSize_data();
    void windowSize();
    void boxesFollowProject();
    void removeOutput();
    void createUntitled();
    void createAndOpen();
    void overwriteDeclined();
    void openThroughServer_data();
    void openThroughServer();
    void openPackageReveals();
    void createAll();
    void createHtml5Page();
    void outsideFolderAsked();
    void damagedPictureShown();
    void oversizedWindowShown();

private:
    // Clicks the first output's create button, answering every message with
    // Enter; the texts of the messages shown.
    QStringList createShowingWarnings(ObjectMainWindow *window);
    // A saved project with one picture and the outputs of objectXml.
    QString writeProject(const QString &objectXml, int width = 16, int height = 12);
    // Output size: a crop of width x height stands in for the pictures.
    static QString crop(int width, int height)
    {
        return QStringLiteral("<imageprocessing><crop><enable>1</enable><width>%1</width><height>%2</height>"
                              "</crop></imageprocessing>")
            .arg(width)
            .arg(height);
    }

    // One temporary directory for the whole run; QTemporaryDir removes it when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    // Folder of the current function and data row, set in init; each test's project, pictures and
    // outputs go there.
    QString m_folder;
};

void TestObjectOutputGroupBox::init()
{
    AppFixture::init();
    // Gives m_dir/<function>/<tag>; a test without data has an empty tag, and cleanPath drops the
    // trailing slash. Tags with spaces, like "named project", become folder names as they are.
    m_folder = QDir::cleanPath(m_dir.path() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction())
                               + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag()));
    // Clears anything left there, so a test never sees files of an earlier pass of the same row.
    QDir(m_folder).removeRecursively();
}

QString TestObjectOutputGroupBox::writeProject(const QString &objectXml, int width, int height)
{
    // The project is always named obj with one picture, which is why expected names start with
    // obj_ and the damaged-picture test edits pic_0.
    return AppFixture::writeProject(m_folder, QStringLiteral("obj"), 1, width, height, objectXml);
}

void TestObjectOutputGroupBox::sizeText_data()
{
    // A size of -1 stands for a missing file and gives " - ".
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");
    // Every text is padded to 13 characters. Up to a million bytes the size is shown in kB with
    // one decimal, above that in MB: 1000000 gives "1,000.0 kB", 1000001 gives "1.0 MB".
    QTest::newRow("missing") << qint64(-1) << " - ";
    QTest::newRow("empty") << qint64(0) << "       0.0 kB";
    QTest::newRow("exactly a million") << qint64(1000000) << "   1,000.0 kB";
    QTest::newRow("above a million") << qint64(1000001) << "       1.0 MB";
}

void TestObjectOutputGroupBox::sizeText()
{
    QFETCH(qint64, size);
    QFETCH(QString, text);
    QCOMPARE(ObjectOutputGroupBox::sizeText(size), text);
}

void TestObjectOutputGroupBox::defaultNames_data()
{
    QTest::addColumn<QString>("outputFolder");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("pages");
    // With a folder set, a named project's outputs go into it as obj_out, then obj_out_1,
    // obj_out_2. Its pages are numbered from 2: obj.html, obj_2.html, obj_3.html.
    QTest::newRow("named project")
        << "output" << true << QStringList({"output/obj_out", "output/obj_out_1", "output/obj_out_2"})
        << QStringList({"output/obj.html", "output/obj_2.html", "output/obj_3.html"});
    // With no folder, names carry no folder, and the second page gets a "./" prefix.
    QTest::newRow("no folder") << "" << true << QStringList({"obj_out", "obj_out_1"})
                               << QStringList({"obj.html", "./obj_2.html"});
    // An untitled project gets $n where a named one has its name.
    QTest::newRow("untitled project") << "output" << false << QStringList({"output/$n_out"})
                                      << QStringList({"output/$n.html"});
}

void TestObjectOutputGroupBox::defaultNames()
{
    QFETCH(QString, outputFolder);
    QFETCH(bool, named);
    QFETCH(QStringList, files);
    QFETCH(QStringList, pages);
    // The output folder setting is read when a new output is added, so it must be set before the
    // window adds any.
    QSettings().setValue(QStringLiteral("general/outputfolder"), outputFolder);
    ObjectMainWindow window;
    // Without this the window stays untitled, as the untitled row needs.
    if (named)
        QCOMPARE(window.openProjectFile(writeProject(QString()), false), 0);
    // Create All stays disabled while the project has no outputs.
    QVERIFY(!window.createAllButton->isEnabled());
    // The combo's format at index i is expected to add an output whose node is keys[i].
    const QStringList keys{"htmlcss", "flash", "qtvr"};
    // One output per expected file, each of a different format.
    for (int i = 0; i < files.size(); ++i) {
        window.newFormatCombo->setCurrentIndex(i);
        window.addFormatButton->click();
    }
    const QVector<SfgConfigObjectOutputItem *> &items = window.project->config->output->items;
    QCOMPARE(items.size(), files.size());
    QCOMPARE(window.outputBoxList().size(), files.size());
    for (int i = 0; i < files.size(); ++i) {
        QCOMPARE(items.at(i)->node().nodeName(), keys.at(i));
        QCOMPARE(items.at(i)->filename(), files.at(i));
        // Each output carries its own html part with a page name.
        QCOMPARE(items.at(i)->html->filename(), pages.at(i));
    }
    QVERIFY(window.createAllButton->isEnabled());
    // The new outputs are part of the saved document.
    QVERIFY(window.project->saveConfigToString().contains(QStringLiteral("<filename>%1</filename>").arg(files.last())));
}

void TestObjectOutputGroupBox::defaultNameBesideExisting_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("file");
    // The existing file has the .swf extension, yet its base obj_out counts as taken, so the new
    // one is obj_out_1. With obj_out_1.mov taken too, the next is obj_out_2.
    QTest::newRow("named with its suffix") << "<flash><filename>output/obj_out.swf</filename></flash>"
                                           << "output/obj_out_1";
    QTest::newRow("numbered ones too") << "<flash><filename>output/obj_out.swf</filename></flash>"
                                          "<qtvr><filename>output/obj_out_1.mov</filename></qtvr>"
                                       << "output/obj_out_2";
}

// A new output's file never shares the name of an existing output's file,
// also when that one carries the suffix the output dialog adds.
void TestObjectOutputGroupBox::defaultNameBesideExisting()
{
    QFETCH(QString, existing);
    QFETCH(QString, file);
    QSettings().setValue(QStringLiteral("general/outputfolder"), QStringLiteral("output"));
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(writeProject(QStringLiteral("<output>%1</output>").arg(existing)), false), 0);
    // Picks the format by its data key rather than by index.
    window.newFormatCombo->setCurrentIndex(window.newFormatCombo->findData(QStringLiteral("flash")));
    window.addFormatButton->click();
    const QVector<SfgConfigObjectOutputItem *> &items = window.project->config->output->items;
    // Guards last() below against an empty list.
    QVERIFY(!items.isEmpty());
    QCOMPARE(items.last()->filename(), file);
}

void TestObjectOutputGroupBox::windowSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("window");
    // A 1600x1200 crop is scaled to fit 640x480 keeping its ratio; portrait gives 480x640. A
    // 400x300 crop fits and is kept, and a crop 10 wide leaves the default 640x480.
    QTest::newRow("landscape") << 1600 << 1200 << QSize(640, 480);
    QTest::newRow("portrait") << 1200 << 1600 << QSize(480, 640);
    QTest::newRow("small") << 400 << 300 << QSize(400, 300);
    QTest::newRow("tiny keeps defaults") << 10 << 300 << QSize(640, 480);
}

void TestObjectOutputGroupBox::windowSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, window);
    ObjectMainWindow mainWindow;
    QCOMPARE(mainWindow.openProjectFile(writeProject(crop(width, height)), false), 0);
    // Adds the combo's current format, index 0, which is the HTML/CSS output cast below.
    mainWindow.addFormatButton->click();
    // value(0) gives null on an empty list, so QVERIFY fails instead of the test crashing.
    auto *item = qobject_cast<SfgConfigObjectOutputHtmlCss *>(mainWindow.project->config->output->items.value(0));
    QVERIFY(item);
    QCOMPARE(QSize(item->windowWidth(), item->windowHeight()), window);
}

void TestObjectOutputGroupBox::boxesFollowProject()
{
    // Outputs in file order qtvr, flash, htmlcss; the boxes are expected in the same order, not
    // grouped by kind.
    const QString path = writeProject(QStringLiteral(
        "<output><qtvr><filename>a.mov</filename></qtvr>"
        "<flash><filename>b.swf</filename><version>8</version><tilewidthauto>0</tilewidthauto>"
        "<tilewidth>1200</tilewidth></flash><htmlcss><filename>c</filename></htmlcss></output>"));
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    const QVector<ObjectOutputGroupBox *> boxes = window.outputBoxList();
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(boxes.at(0)->title(), QStringLiteral("QTVR"));
    QCOMPARE(boxes.at(1)->title(), QStringLiteral("Flash"));
    QCOMPARE(boxes.at(2)->title(), QStringLiteral("HTML5"));
    // The first label shows the flash tile width 1200 with the locale's grouping and its version.
    QCOMPARE(boxes.at(1)->findChildren<QLabel *>().first()->text(), QStringLiteral("Image width: 1,200, Flash 8"));
    // The htmlcss output sets no tile width, so its label reads auto.
    QCOMPARE(boxes.at(2)->findChildren<QLabel *>().first()->text(), QStringLiteral("Image width: auto"));
    // Layout order is the project's, above the stretch.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(window.outputBoxLayout->itemAt(i)->widget(), boxes.at(i));
    // The spacer sits at index 3, right after the three boxes.
    QVERIFY(window.outputBoxLayout->itemAt(3)->spacerItem());

    // A new project drops them all.
    QVERIFY(window.newFile());
    QVERIFY(window.outputBoxList().isEmpty());
    // Only the spacer is left in the layout.
    QCOMPARE(window.outputBoxLayout->count(), 1);
}

void TestObjectOutputGroupBox::removeOutput()
{
    const QString path = writeProject(
        QStringLiteral("<output><htmlcss><filename>one</filename></htmlcss><htmlcss><filename>two</filename>"
                       "</htmlcss></output>"));
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    window.outputBoxList().first()->removeButton->click();
    // The removed box goes away through a posted deferred delete; without running it the old box
    // would still be listed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window.outputBoxList().size(), 1);
    QCOMPARE(window.project->config->output->items.size(), 1);
    // The output left is the second one, so the first was removed, not the last.
    QCOMPARE(window.project->config->output->items.first()->filename(), QStringLiteral("two"));
    const QString saved = window.project->saveConfigToString();
    QVERIFY(!saved.contains(QStringLiteral("<filename>one</filename>")));
    QVERIFY(saved.contains(QStringLiteral("<filename>two</filename>")));
}

void TestObjectOutputGroupBox::createUntitled()
{
    ObjectMainWindow window;
    // Untitled window with one new output.
    window.addFormatButton->click();
    int exports = 0;
    // Counts calls; the comma operator makes the lambda return 0 after incrementing.
    setOutputExporter([&](BwObjectProject *, SfgConfigObjectOutputItem *, BwProgress *) { return ++exports, 0; });
    int saveDialogs = 0;
    // An empty name answers the save dialog as if it were cancelled.
    appPrompts().saveFileName = [&](QWidget *, const QString &, const QString &, const QString &) {
        ++saveDialogs;
        return QString();
    };
    // An untitled project is saved first; with the save refused, exportFile returns NotSaved after
    // one dialog and never calls the exporter.
    QCOMPARE(window.outputBoxList().first()->exportFile(), int(ObjectOutputGroupBox::NotSaved));
    QCOMPARE(saveDialogs, 1);
    QCOMPARE(exports, 0);
}

void TestObjectOutputGroupBox::createAndOpen()
{
    const QString path = writeProject(QStringLiteral(
        "<output><htmlcss><filename>out/obj</filename><html><enabled>0</enabled></html></htmlcss></output>"));
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    ObjectOutputGroupBox *box = window.outputBoxList().first();
    QVERIFY(box->createButton->isEnabled());
    // No output file exists yet, so open is disabled.
    QVERIFY(!box->openButton->isEnabled());

    // The export writes two files and lists them.
    setOutputExporter([&](BwObjectProject *project, SfgConfigObjectOutputItem *item, BwProgress *progress) {
        // The box is expected to pass a progress object; without one this exporter returns -1 and
        // the QCOMPARE to 0 below fails.
        if (!progress)
            return -1;
        // With true the name becomes absolute under the project folder, here m_folder/out/obj, as
        // the opened URL shows.
        const QString output = project->expandFilename(item->filename(), true);
        QDir().mkpath(QFileInfo(output).path());
        QFile file(output);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(1500, 'x'));
        QFile other(output + QStringLiteral(".js"));
        other.open(QIODevice::WriteOnly);
        other.write(QByteArray(500, 'y'));
        // The .gone file is listed but never written, so the size adds only 1500 + 500 = 2000.
        item->createdFiles = QStringList({output, output + QStringLiteral(".js"), output + QStringLiteral(".gone")});
        return 0;
    });
    QList<QUrl> opened;
    appPrompts().openUrl = [&](const QUrl &url) { opened << url; };
    QCOMPARE(box->exportFile(), 0);
    QCOMPARE(opened, QList<QUrl>({QUrl::fromLocalFile(m_folder + QStringLiteral("/out/obj"))}));
    // Everything the export wrote that exists.
    QCOMPARE(box->getFileSize(), qint64(2000));
    QVERIFY(box->openButton->isEnabled());
    const QString shown = box->findChild<BwFileLabel *>()->text();
    // 2000 bytes appear as 2.0 kB in the file label.
    QVERIFY2(shown.contains(QStringLiteral("2.0 kB")), qPrintable(shown));
    // The project opened again knows its output file alone.
    ObjectMainWindow reopened;
    QCOMPARE(reopened.openProjectFile(path, false), 0);
    const QString again = reopened.outputBoxList().first()->findChild<BwFileLabel *>()->text();
    // A fresh window has no created-file list, so only out/obj's 1500 bytes count: 1.5 kB.
    QVERIFY2(again.contains(QStringLiteral("1.5 kB")), qPrintable(again));
}

void TestObjectOutputGroupBox::overwriteDeclined()
{
    const QString path = writeProject(QStringLiteral("<output><qtvr><filename>obj.mov</filename></qtvr></output>"));
    // An empty obj.mov already exists in the project folder, so exporting asks before overwriting
    // it.
    QFile existing(m_folder + QStringLiteral("/obj.mov"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    int exports = 0;
    setOutputExporter([&](BwObjectProject *, SfgConfigObjectOutputItem *, BwProgress *) { return ++exports, 0; });
    QString asked;
    // The question is answered No, so exportFile returns Declined and the exporter is not called.
    appPrompts().question = [&](QWidget *, const QString &, const QString &text, QMessageBox::StandardButtons,
                                QMessageBox::StandardButton) {
        asked = text;
        return QMessageBox::No;
    };
    QCOMPARE(window.outputBoxList().first()->exportFile(), int(ObjectOutputGroupBox::Declined));
    // The file name is wrapped in the Unicode isolate marks U+2066 and U+2069.
    QCOMPARE(asked, QStringLiteral("This will recreate and overwrite the file '\u2066obj.mov\u2069'! Do you want to continue?"));
    QCOMPARE(exports, 0);

    // Without the confirmation setting it is recreated at once.
    QSettings().setValue(QStringLiteral("output/confirmoverwrite"), false);
    // Turned off so that no URL is opened after this export.
    window.openAfterCreationCheck->setChecked(false);
    QCOMPARE(window.outputBoxList().first()->exportFile(), 0);
    QCOMPARE(exports, 1);
}

void TestObjectOutputGroupBox::openThroughServer_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("encodedPath");
    // A space, # and ? must be percent-encoded in the URL path; # and ? would otherwise start a
    // fragment or a query.
    QTest::newRow("plain") << "pages/obj.html" << "pages/obj.html";
    QTest::newRow("characters that end a path") << "pages/a #1?.html" << "pages/a%20%231%3F.html";
}

void TestObjectOutputGroupBox::openThroughServer()
{
    QFETCH(QString, page);
    QFETCH(QString, encodedPath);
    const QString path = writeProject(
        QStringLiteral("<output><htmlcss><filename>out</filename><html><filename>%1</filename></html></htmlcss>"
                       "</output>")
            .arg(page.toHtmlEscaped()));
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    QList<QUrl> opened;
    appPrompts().openUrl = [&](const QUrl &url) { opened << url; };
    // With the web server on, opening shows the preview server dialog and opens an http URL,
    // although the page does not exist yet.
    window.outputBoxList().first()->openFile();
    QVERIFY(dlgWebserver);
    QCOMPARE(opened.size(), 1);
    const QString prefix = dlgWebserver->setBasePath(window.project->basePath(true));
    QCOMPARE(QString::fromLatin1(opened.first().toEncoded()),
             QStringLiteral("http://localhost:%1/%2/%3").arg(dlgWebserver->port()).arg(prefix, encodedPath));

    // Without the server the page opens as a file when it exists.
    QSettings().setValue(QStringLiteral("webserver/enabled"), false);
    opened.clear();
    window.outputBoxList().first()->openFile();
    // With the server off, a missing page opens nothing.
    QVERIFY(opened.isEmpty());
    // Creates the page's parent folder and then an empty page, so the next openFile finds it.
    QDir().mkpath(QFileInfo(m_folder + QLatin1Char('/') + page).path());
    QFile file(m_folder + QLatin1Char('/') + page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    window.outputBoxList().first()->openFile();
    QCOMPARE(opened, QList<QUrl>({QUrl::fromLocalFile(m_folder + QLatin1Char('/') + page)}));
}

void TestObjectOutputGroupBox::openPackageReveals()
{
    const QString path = writeProject(QStringLiteral(
        "<output><htmlcss><filename>out</filename><html><filename>obj.BWPKG</filename></html></htmlcss></output>"));
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    QStringList revealed;
    appPrompts().reveal = [&](QWidget *, const QString &file) { revealed << file; };
    window.outputBoxList().first()->openFile();
    QCOMPARE(revealed, QStringList({m_folder + QStringLiteral("/obj.BWPKG")}));
}

void TestObjectOutputGroupBox::createAll()
{
    // The second qtvr has no file name and does not reach the exporter: only a.mov and c.swf do.
    const QString path = writeProject(QStringLiteral("<output><qtvr><filename>a.mov</filename></qtvr><qtvr/>"
                                                     "<flash><filename>c.swf</filename></flash></output>"));
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    QStringList exported;
    setOutputExporter([&](BwObjectProject *, SfgConfigObjectOutputItem *item, BwProgress *progress) {
        exported << item->filename();
        return progress ? -1 : 0; // a failure does not stop the others
    });
    // The Create All question is answered Yes; any other question, such as an overwrite, gets No.
    appPrompts().question = [](QWidget *, const QString &title, const QString &, QMessageBox::StandardButtons,
                               QMessageBox::StandardButton) {
        return title == QLatin1String("Create All") ? QMessageBox::Yes : QMessageBox::No;
    };
    window.createAllButton->click();
    QCOMPARE(exported, QStringList({"a.mov", "c.swf"}));
}

// The whole road: the box's create button runs the HTML5 export, and the
// page opens through the preview server, which serves it.
void TestObjectOutputGroupBox::createHtml5Page()
{
    // Four pictures of 64x48 for a project named cup; the page name holds a space.
    const QString path = AppFixture::writeProject(
        m_folder, QStringLiteral("cup"), 4, 64, 48,
        QStringLiteral("<output><htmlcss><filename>output/cup_out</filename><html><filename>output/cup page.html"
                       "</filename></html></htmlcss></output>"));
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    QList<QUrl> opened;
    appPrompts().openUrl = [&](const QUrl &url) { opened << url; };
    ObjectOutputGroupBox *box = window.outputBoxList().first();
    // No exporter is set in this test, so the click runs the real HTML5 export.
    box->createButton->click();
    QVERIFY(QFileInfo::exists(m_folder + QStringLiteral("/output/cup page.html")));
    // A tile image is written under output/images beside the page.
    QVERIFY(QFileInfo::exists(m_folder + QStringLiteral("/output/images/img_0_0_3.jpg")));
    QVERIFY(box->getFileSize() > 0);
    QCOMPARE(opened.size(), 1);
    // The space in the page name appears as %20 in the opened URL.
    QVERIFY(opened.first().toEncoded().endsWith("/output/cup%20page.html"));

    QNetworkAccessManager manager;
    // Fetches the opened URL from the preview server and waits up to 20 seconds for finished.
    QNetworkReply *reply = manager.get(QNetworkRequest(opened.first()));
    QSignalSpy done(reply, &QNetworkReply::finished);
    QVERIFY(done.wait(20000));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QVERIFY(reply->readAll().contains("<html"));
    // A reply from get is owned by the caller, so it is deleted here.
    delete reply;
}

// An output that leaves the project's folder is made only when the user
// allows that folder, once per session.
void TestObjectOutputGroupBox::outsideFolderAsked()
{
    // The project lives in project/, and its output points at ../elsewhere, a sibling folder.
    const QString path = AppFixture::writeProject(
        m_folder + QStringLiteral("/project"), QStringLiteral("cup"), 2, 64, 48,
        QStringLiteral("<output><htmlcss><filename>../elsewhere/cup.xml</filename><html><enabled>0</enabled></html>"
                       "</htmlcss></output>"));
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    // Turned off so that no URL is opened after the export.
    window.openAfterCreationCheck->setChecked(false);
    QStringList asked;
    QMessageBox::StandardButton answer = QMessageBox::No;
    appPrompts().question = [&](QWidget *, const QString &, const QString &text, QMessageBox::StandardButtons,
                                QMessageBox::StandardButton) {
        // Questions not about the outside folder, such as an overwrite, get Yes; only the outside
        // one is recorded and answered with answer.
        if (!text.contains(QStringLiteral("outside")))
            return QMessageBox::Yes;
        asked << text;
        return answer;
    };
    ObjectOutputGroupBox *box = window.outputBoxList().first();
    const QString written = m_folder + QStringLiteral("/elsewhere/cup.xml");
    box->createButton->click();
    // The first click asks once and gets No, so nothing is written and elsewhere is not even
    // created.
    QCOMPARE(asked.size(), 1);
    // Both folders are isolated, so that a right-to-left language shows them as they are.
    for (const QString &folder : {m_folder + QStringLiteral("/project"), m_folder + QStringLiteral("/elsewhere")}) {
        const QString isolated = QChar(0x2066) + folder + QChar(0x2069);
        QVERIFY2(asked.first().contains(isolated), qPrintable(asked.first()));
    }
    // Its pictures' folder within it is not named again.
    QVERIFY2(!asked.first().contains(QStringLiteral("elsewhere/images")), qPrintable(asked.first()));
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("/elsewhere")));

    // With Yes the export runs and writes the file.
    answer = QMessageBox::Yes;
    box->createButton->click();
    QCOMPARE(asked.size(), 2);
    QVERIFY(QFileInfo::exists(written));
    // A third click asks nothing more, since the folder allowed on the second click is remembered.
    box->createButton->click();
    QCOMPARE(asked.size(), 2);
}


// A picture cut short fails the export the box's button starts: the
// progress window's warning names the picture, and Enter closes it.
void TestObjectOutputGroupBox::damagedPictureShown()
{
    const QString path = writeProject(QStringLiteral(
        "<output><htmlcss><filename>out/obj.xml</filename><html><enabled>0</enabled></html></htmlcss></output>"));
    const QString picture = m_folder + QStringLiteral("/pic_0.jpg");
    // The picture is first saved whole as a JPEG, then overwritten by its damaged bytes.
    QVERIFY(BwImage(DamagedJpeg::detailedPicture(160, 120)).save(picture, nullptr, 90, true));
    const QByteArray whole = AppFixture::readFile(picture);
    QFile file(picture);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(DamagedJpeg::damaged(whole, QStringLiteral("cut in half"))) > 0);
    file.close();
    QFile project(path);
    QVERIFY(project.open(QIODevice::ReadOnly));
    // The written project names pic_0.png; it is rewritten to point at the damaged jpg.
    const QByteArray text = project.readAll().replace("pic_0.png", "pic_0.jpg");
    project.close();
    // Checks that the whole text was written, so the project is not left cut short.
    QVERIFY(project.open(QIODevice::WriteOnly) && project.write(text) == text.size());
    project.close();

    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    const QStringList warnings = createShowingWarnings(&window);
    // The warning names the picture with its path as isolatedPath gives it.
    QVERIFY2(warnings.contains(QStringLiteral("Picture file '%1' is damaged.").arg(isolatedPath(picture))),
             qPrintable(warnings.join('\n')));
    // No message box stays open after Enter.
    QVERIFY(!QApplication::activeModalWidget());
    // No tile was written for the damaged picture.
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("/out/images/img_0_0_0.jpg")));
}

// A window larger than its pictures can be made is refused with its size
// and the bound in the message the export shows; nothing is written.
void TestObjectOutputGroupBox::oversizedWindowShown()
{
    const QString path = writeProject(QStringLiteral(
        "<output><htmlcss><filename>out/obj.xml</filename><windowwidth>1100000000</windowwidth><allowzoom>1</allowzoom>"
        "<zoommax>2</zoommax><html><enabled>0</enabled></html></htmlcss></output>"));
    ObjectMainWindow window;
    QCOMPARE(window.openProjectFile(path, false), 0);
    const QStringList warnings = createShowingWarnings(&window);
    const QString shown = warnings.join('\n');
    QVERIFY2(shown.contains(QStringLiteral("its player window of 1100000000 x 480 pixels is too large")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("at most 65500 pixels")), qPrintable(shown));
    // Nothing is written, not even the out folder.
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("/out")));
}

QStringList TestObjectOutputGroupBox::createShowingWarnings(ObjectMainWindow *window)
{
    // Turned off so that only message boxes interrupt the export.
    window->openAfterCreationCheck->setChecked(false);
    QStringList warnings;
    QTimer answer;
    // Every 20 ms the timer looks for a modal message box, records its text and presses Enter. A
    // modal box runs its own event loop, in which this timer keeps firing, so boxes shown during
    // the click are all answered.
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            warnings << box->text();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    answer.start(20);
    window->outputBoxList().first()->createButton->click();
    // Stopped once the click has returned, so later tests see no stray key presses.
    answer.stop();
    return warnings;
}

// QTEST_MAIN creates the application and runs every slot of the class.
QTEST_MAIN(TestObjectOutputGroupBox)
#include "tst_objectoutputgroupbox.moc"
