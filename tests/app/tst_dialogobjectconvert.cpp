/*
 * Tests DialogObjectConvert. The dialog writes a loaded BwObjectProject's pictures out as a named
 * image sequence in a chosen format, and can create and open a sequence project for them. Each
 * test loads a fixture project from its own src folder, sets the dialog's widgets and accepts it.
 * Acceptance is either a direct accept() or pressOk, which clicks OK on the shown dialog. Warnings
 * go through a stub in appPrompts() so they are counted rather than shown. The checks read back
 * the written pictures, masks and project XML, the openNewProject signal and the dialog's result.
 */
#include "appfixture.h"
#include "filesizelimit.h"

#include "app/dialogobjectconvert.h"
#include "dialogs/project/sequencepatternpreview.h"
#include "foundation/bwhelppage.h"
#include "foundation/widgets/bwfilelineedit.h"
#include "image/bwimage.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

class TestDialogObjectConvert : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppFixture::initTestCase(); }
    void init();
    void pattern_data();
    void pattern();
    void format_data();
    void format();
    void convert();
    void sourcesNeverOverwritten_data();
    void sourcesNeverOverwritten();
    void failedWritesAreReported_data();
    void failedWritesAreReported();
    void everyFormatOfferedIsWritten();
    void defaultsConvert();
    void masksBesideTheirPictures_data();
    void masksBesideTheirPictures();

private:
    // Presses OK as a user does; the dialog is shown for that.
    static void pressOk(DialogObjectConvert &dialog);
    void load(BwObjectProject &project, int columns, const QString &objectXml = QString());

    // One temporary folder serves every test; init gives each test function and data row a
    // subfolder of its own.
    QTemporaryDir m_dir;
    QString m_folder;
};

void TestDialogObjectConvert::init()
{
    AppFixture::init();
    // For a test without data the tag is empty, and cleanPath drops the trailing slash.
    m_folder = QDir::cleanPath(m_dir.path() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction())
                               + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag()));
    // Each row starts from an empty folder.
    QDir(m_folder).removeRecursively();
}

void TestDialogObjectConvert::load(BwObjectProject &project, int columns, const QString &objectXml)
{
    // The project and its pictures pic_<column>.png are written under src.
    const QString path =
        AppFixture::writeProject(m_folder + QStringLiteral("/src"), QStringLiteral("cup"), columns, 16, 12, objectXml);
    QCOMPARE(project.load(path, nullptr), 0);
}

void TestDialogObjectConvert::pattern_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("examples");
    // Each example pairs a label with a file name. Twenty-four columns show only the first and
    // last, while one column shows a single pair.
    QTest::newRow("24 columns") << 24 << QStringList({"Column 0, Row 0:", "image_0.tif", "Column 23, Row 0:", "image_23.tif"});
    QTest::newRow("one picture") << 1 << QStringList({"Column 0, Row 0:", "image_0.tif"});
}

void TestDialogObjectConvert::pattern()
{
    QFETCH(int, columns);
    QFETCH(QStringList, examples);
    BwObjectProject project;
    load(project, columns);
    DialogObjectConvert dialog(&project, nullptr);
    QCOMPARE(dialog.patternEdit->text(), QStringLiteral("'image_'+ (column) + '.tif'"));
    QCOMPARE(dialog.formatCombo->currentData().toString(), QStringLiteral("tif"));
    QCOMPARE(dialog.projectNameEdit->text(), QStringLiteral("cup - converted"));
    QVERIFY(!dialog.projectNameEdit->isEnabled());
    const QString text = dialog.sequenceLabel->text();
    // Each label and file pair is one table row, so 24 columns give 2 rows and 1 column gives 1.
    QCOMPARE(text.count(QStringLiteral("<tr>")), examples.size() / 2);
    for (const QString &example : examples)
        QVERIFY2(text.contains(example), qPrintable(text));
    // The details are on the help page shipped with the program.
    const QUrl help = helpPageUrl(QStringLiteral("sequence-pattern"));
    // The link must point to a local file and appear in the preview fully encoded.
    QVERIFY(help.isLocalFile());
    QVERIFY2(text.contains(QStringLiteral("href=\"%1\"").arg(help.toString(QUrl::FullyEncoded))), qPrintable(text));
}

void TestDialogObjectConvert::format_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("quality");
    QTest::newRow("png") << "png" << false;
    QTest::newRow("jpg") << "jpg" << true;
    QTest::newRow("jpeg") << "jpeg" << true;
}

void TestDialogObjectConvert::format()
{
    QFETCH(QString, extension);
    QFETCH(bool, quality);
    BwObjectProject project;
    load(project, 2);
    DialogObjectConvert dialog(&project, nullptr);
    const int index = dialog.formatCombo->findData(extension);
    QVERIFY(index >= 0);
    dialog.formatCombo->setCurrentIndex(index);
    // Choosing a format rewrites the pattern's extension, and the preview follows.
    QCOMPARE(dialog.patternEdit->text(), QStringLiteral("'image_'+ (column) + '.%1'").arg(extension));
    QVERIFY(dialog.sequenceLabel->text().contains(QStringLiteral("image_1.") + extension));
    // In these rows the quality controls are enabled for jpg and jpeg only.
    for (QWidget *widget : {static_cast<QWidget *>(dialog.qualitySpin), static_cast<QWidget *>(dialog.qualitySlider),
                            static_cast<QWidget *>(dialog.qualityLabel)})
        QCOMPARE(widget->isEnabled(), quality);
}

void TestDialogObjectConvert::convert()
{
    // Cropped pictures, one point hotspot on the first picture.
    BwObjectProject project;
    // The crop is 10 by 8 at (2, 3), and the point hotspot sits at (5, 6) in source coordinates.
    load(project, 3,
         QStringLiteral("<imageprocessing><crop><enable>1</enable><xpos>2</xpos><ypos>3</ypos><width>10</width>"
                        "<height>8</height></crop></imageprocessing>"
                        "<hotspots><hotspot><type>point</type><pointitem><xpos>5</xpos><ypos>6</ypos></pointitem>"
                        "</hotspot></hotspots>"));
    // Qt's QDialog::done() deletes a dialog that has WA_DeleteOnClose, so the dialog lives on the
    // heap and is not used after accept(). The spy keeps what it recorded.
    auto *dialog = new DialogObjectConvert(&project, nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->formatCombo->setCurrentIndex(dialog->formatCombo->findData(QStringLiteral("png")));
    const QString out = m_folder + QStringLiteral("/out");
    dialog->imageFolderEdit->setText(out);
    dialog->createProjectCheck->setChecked(true);
    dialog->openAfterCheck->setChecked(true);
    // A name that already ends in .SFGR is kept as given; "project" in a later test becomes
    // project.sfgr.
    dialog->projectNameEdit->setText(QStringLiteral("turntable.SFGR"));
    QSignalSpy opened(dialog, &DialogObjectConvert::openNewProject);
    dialog->accept();

    // The fixture's pictures read back with blue 200 and red 40 times the column. After cropping
    // they must be 10 by 8.
    for (int column = 0; column < 3; ++column) {
        const QImage picture(out + QStringLiteral("/image_%1.png").arg(column));
        QCOMPARE(picture.size(), QSize(10, 8));
        QCOMPARE(qBlue(picture.pixel(4, 4)), 200);
        QCOMPARE(qRed(picture.pixel(4, 4)), 40 * column);
    }
    const QString newProject = out + QStringLiteral("/turntable.SFGR");
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().first().toString(), newProject);

    BwObjectProject converted;
    QCOMPARE(converted.load(newProject, nullptr), 0);
    const QString xml = converted.saveConfigToString();
    QVERIFY(xml.contains(QStringLiteral("<type>sequence</type>")));
    QVERIFY(xml.contains(QStringLiteral("<sequencepattern>'image_'+ (column) + '.png'</sequencepattern>")));
    // The crop is already applied to the pixels, so the new project must not crop again or refer
    // to the source names.
    QVERIFY(!xml.contains(QStringLiteral("<enable>1</enable>")));
    QVERIFY(!xml.contains(QStringLiteral("pic_0.png")));
    // The hotspot moves by the crop offset: x 5 − 2 = 3 and y 6 − 3 = 3.
    QVERIFY2(xml.contains(QStringLiteral("<xpos>3</xpos>")) && xml.contains(QStringLiteral("<ypos>3</ypos>")),
             qPrintable(xml));
    QCOMPARE(converted.columns, 3);
    QVERIFY(!converted.image(0)->isEmpty());
    QVERIFY(QFileInfo::exists(converted.image(2)->expandFilename()));
}

void TestDialogObjectConvert::sourcesNeverOverwritten_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("pattern");
    // Writing into the source folder, a pattern that resolves onto a source picture, and one name
    // for two columns must each be refused. Each gives one warning, a Rejected result and no
    // written file.
    QTest::newRow("the source folder") << "src" << "'image_'+ (column) + '.png'";
    QTest::newRow("a name that leads to a source picture") << "out" << "'../src/pic_'+ (column) + '.png'";
    QTest::newRow("one name for two pictures") << "out" << "'same.png'";
}

void TestDialogObjectConvert::sourcesNeverOverwritten()
{
    QFETCH(QString, folder);
    QFETCH(QString, pattern);
    BwObjectProject project;
    load(project, 2);
    const QByteArray source = AppFixture::readFile(m_folder + QStringLiteral("/src/pic_0.png"));
    DialogObjectConvert dialog(&project, nullptr);
    dialog.imageFolderEdit->setText(m_folder + QLatin1Char('/') + folder);
    dialog.patternEdit->setText(pattern);
    QStringList warnings;
    appPrompts().warning = [&](QWidget *, const QString &, const QString &text) { warnings << text; };
    dialog.accept();
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(AppFixture::readFile(m_folder + QStringLiteral("/src/pic_0.png")), source);
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("/out/same.png")));
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("/src/image_0.png")));
}

void TestDialogObjectConvert::failedWritesAreReported_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<qint64>("sizeLimit");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("written");
    // A folder below a file fails with ENOTDIR, and a 64-byte size limit fails with EFBIG. A
    // folder named project.sfgr lets both pictures be written before the project file fails.
    QTest::newRow("folder below a file") << "afile/out" << qint64(-1) << qt_error_string(ENOTDIR) << 0;
    QTest::newRow("full disk") << "out" << qint64(64) << qt_error_string(EFBIG) << 0;
    QTest::newRow("project file taken by a folder") << "out" << qint64(-1) << "is not a regular file" << 2;
}

// Every failed write is reported with its reason and stops the conversion;
// files in the way keep what they held, and no new project is opened.
void TestDialogObjectConvert::failedWritesAreReported()
{
    QFETCH(QString, folder);
    QFETCH(qint64, sizeLimit);
    QFETCH(QString, reason);
    QFETCH(int, written);
    BwObjectProject project;
    load(project, 2);
    const QString out = m_folder + QLatin1Char('/') + folder;
    // The out folder is created here, with a folder taking the project file's name.
    QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/out/project.sfgr")));
    QFile file(m_folder + QStringLiteral("/afile"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // A text file stands at image_0.png. It is not a readable picture, so it counts as zero, and
    // it must be unchanged when nothing was written.
    const QByteArray old("an earlier picture");
    QFile earlier(m_folder + QStringLiteral("/out/image_0.png"));
    QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write(old) == old.size());
    earlier.close();

    DialogObjectConvert dialog(&project, nullptr);
    dialog.formatCombo->setCurrentIndex(dialog.formatCombo->findData(QStringLiteral("png")));
    dialog.imageFolderEdit->setText(out);
    dialog.createProjectCheck->setChecked(true);
    dialog.openAfterCheck->setChecked(true);
    dialog.projectNameEdit->setText(QStringLiteral("project"));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy opened(&dialog, &DialogObjectConvert::openNewProject);
    QStringList warnings;
    appPrompts().warning = [&](QWidget *, const QString &, const QString &text) { warnings << text; };
    {
        // The block scopes the FileSizeLimit object to accept() alone. With -1 no limit object is
        // made.
        std::unique_ptr<FileSizeLimit> limit(sizeLimit > 0 ? new FileSizeLimit(rlim_t(sizeLimit)) : nullptr);
        dialog.accept();
    }
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(reason), qPrintable(warnings.first()));
    QCOMPARE(accepted.size(), 0);
    QCOMPARE(opened.size(), 0);
    int pictures = 0;
    for (const QString &name : QDir(out).entryList({QStringLiteral("image_*.png")}))
        pictures += QImage(out + QLatin1Char('/') + name).isNull() ? 0 : 1;
    QCOMPARE(pictures, written);
    if (written == 0)
        QCOMPARE(AppFixture::readFile(earlier.fileName()), old);
}

void TestDialogObjectConvert::pressOk(DialogObjectConvert &dialog)
{
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // OK is clicked through the button box, so the button's own connection to the dialog is tested
    // as well.
    QPushButton *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
}

// Each entry of the Format list has a name and writes pictures that read
// back with the colours of their sources.
void TestDialogObjectConvert::everyFormatOfferedIsWritten()
{
    BwObjectProject project;
    load(project, 2);
    // The probe only lists the formats; each entry is written by a fresh dialog into a folder
    // named after its extension.
    DialogObjectConvert probe(&project, nullptr);
    QVERIFY(probe.formatCombo->count() > 0);
    for (int entry = 0; entry < probe.formatCombo->count(); ++entry) {
        const QString extension = probe.formatCombo->itemData(entry).toString();
        QVERIFY2(!probe.formatCombo->itemText(entry).startsWith(QLatin1Char(' ')),
                 qPrintable(probe.formatCombo->itemText(entry)));
        QStringList warnings;
        appPrompts().warning = [&](QWidget *, const QString &, const QString &text) { warnings << text; };
        DialogObjectConvert dialog(&project, nullptr);
        dialog.formatCombo->setCurrentIndex(entry);
        const QString out = m_folder + QLatin1Char('/') + extension;
        dialog.imageFolderEdit->setText(out);
        pressOk(dialog);
        QVERIFY2(warnings.isEmpty(), qPrintable(extension + QLatin1String(": ") + warnings.join(QLatin1Char('\n'))));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        for (int column = 0; column < 2; ++column) {
            BwImage picture;
            const QString file = out + QStringLiteral("/image_%1.%2").arg(column).arg(extension);
            QVERIFY2(picture.load(file, nullptr), qPrintable(file));
            const QRgb pixel = picture.toQImage().pixel(8, 6);
            // A tolerance of 4 per channel lets lossy formats pass.
            QVERIFY2(qAbs(qRed(pixel) - 40 * column) <= 4 && qAbs(qBlue(pixel) - 200) <= 4, qPrintable(file));
        }
    }
}

// OK with every field as the dialog opens writes into a folder of its own
// beside the source pictures.
void TestDialogObjectConvert::defaultsConvert()
{
    BwObjectProject project;
    load(project, 2);
    QStringList warnings;
    appPrompts().warning = [&](QWidget *, const QString &, const QString &text) { warnings << text; };
    DialogObjectConvert dialog(&project, nullptr);
    pressOk(dialog);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    for (int column = 0; column < 2; ++column) {
        BwImage picture;
        // The default output is a "converted" folder beside the source pictures, in tif.
        QVERIFY(picture.load(m_folder + QStringLiteral("/src/converted/image_%1.tif").arg(column), nullptr));
        QCOMPARE(picture.width, 16);
    }
}

void TestDialogObjectConvert::masksBesideTheirPictures_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("written");
    // An empty pattern keeps the dialog's own. Each mask is written as PNG named after its picture
    // with _hs, whatever the picture's format.
    QTest::newRow("as the dialog opens") << "out" << "tif" << QString()
                                         << QStringList{"image_0.tif", "image_0_hs.png", "image_1.tif",
                                                        "image_1_hs.png"};
    QTest::newRow("folder named like the format, edited pattern")
        << "tiff_out" << "tif" << "'c' + column + '.png'"
        << QStringList{"c0.png", "c0_hs.png", "c1.png", "c1_hs.png"};
    QTest::newRow("pattern into a subfolder") << "png" << "png" << "'sub/png_' + column + '.png'"
                                              << QStringList{"sub/png_0.png", "sub/png_0_hs.png", "sub/png_1.png",
                                                             "sub/png_1_hs.png"};
}

// Each picture's hotspot mask lies beside it, named as the program looks for
// it, and nothing is written outside the chosen folder.
void TestDialogObjectConvert::masksBesideTheirPictures()
{
    QFETCH(QString, folder);
    QFETCH(QString, extension);
    QFETCH(QString, pattern);
    QFETCH(QStringList, written);
    BwObjectProject project;
    load(project, 2);
    // Each source picture gets a red mask named pic_<column>_hs.png beside it.
    for (int column = 0; column < 2; ++column) {
        QImage mask(16, 12, QImage::Format_RGB32);
        mask.fill(qRgb(255, 0, 0));
        QVERIFY(mask.save(m_folder + QStringLiteral("/src/pic_%1_hs.png").arg(column)));
    }
    DialogObjectConvert dialog(&project, nullptr);
    dialog.formatCombo->setCurrentIndex(dialog.formatCombo->findData(extension));
    const QString out = m_folder + QLatin1Char('/') + folder;
    dialog.imageFolderEdit->setText(out);
    if (!pattern.isEmpty())
        dialog.patternEdit->setText(pattern);
    pressOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    QStringList found;
    QDirIterator it(out, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(out).relativeFilePath(it.next());
    found.sort();
    QCOMPARE(found, written);
    QStringList folders{folder, QStringLiteral("src")};
    folders.sort();
    // The test folder must hold only the output folder and src, so nothing was written beside
    // them.
    QCOMPARE(QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), folders);
    for (const QString &name : written) {
        // Masks must keep their pixels: red at (8, 6).
        if (name.endsWith(QLatin1String("_hs.png")))
            QCOMPARE(QImage(out + QLatin1Char('/') + name).pixel(8, 6), qRgb(255, 0, 0));
    }
}

QTEST_MAIN(TestDialogObjectConvert)
#include "tst_dialogobjectconvert.moc"
