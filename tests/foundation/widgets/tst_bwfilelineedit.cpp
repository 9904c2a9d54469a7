/*
 * Tests BwFileLineEdit, a line edit for file or folder names with an open button, together with
 * the context menu of BwFileLabel. Names are shown relative to a base path when they lie under it
 * or one level above it, with native separators. startPath() turns the shown text back into the
 * folder a file dialog starts in. Drag and drop are checked with synthetic events, while the file
 * and folder dialogs are answered from zero-delay timers that run inside the modal dialog's event
 * loop.
 */
#include "foundation/widgets/bwfilelabel.h"
#include "foundation/widgets/bwfilelineedit.h"

#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestBwFileLineEdit : public QObject
{
    Q_OBJECT

private:
    // Reports whether the edit accepts a drag of urls.
    static bool dragAccepted(BwFileLineEdit &edit, const QList<QUrl> &urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent event(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Events start out accepted, so the flag is cleared first and only the edit's own accept
        // makes the result true.
        event.ignore();
        QApplication::sendEvent(&edit, &event);
        return event.isAccepted();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
    }

    void relativeForm_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");

        QTest::newRow("below base") << "/Users/a/project" << "/Users/a/project/img/x.jpg" << "img/x.jpg";
        // One level up gives a "../" form; two levels up the name stays absolute.
        QTest::newRow("one level up") << "/Users/a/project" << "/Users/a/other/x.jpg" << "../other/x.jpg";
        QTest::newRow("two levels up stays absolute") << "/Users/a/project" << "/Users/b/x.jpg" << "/Users/b/x.jpg";
        QTest::newRow("no base") << "" << "/Users/a/x.jpg" << "/Users/a/x.jpg";
        // Resource and relative bases are not used, so the name stays absolute.
        QTest::newRow("resource base") << ":/skins" << "/Users/a/x.jpg" << "/Users/a/x.jpg";
        QTest::newRow("relative base") << "project" << "/Users/a/x.jpg" << "/Users/a/x.jpg";
    }

    void relativeForm()
    {
        QFETCH(QString, base);
        QFETCH(QString, name);
        QFETCH(QString, expected);

        BwFileLineEdit edit;
        edit.setBasePath(base);
        edit.setRawFilename(name);
        QCOMPARE(edit.text(), QDir::toNativeSeparators(expected));
        // The tooltip is expected to repeat the shown text.
        QCOMPARE(edit.toolTip(), edit.text());
    }

    void startPath_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // "~" stands for the documents folder

        QTest::newRow("relative name on base") << "/p" << "img/x.jpg" << "/p/img/x.jpg";
        QTest::newRow("base with slash") << "/p/" << "x.jpg" << "/p/x.jpg";
        QTest::newRow("absolute name") << "/p" << "/q/x.jpg" << "/q/x.jpg";
        QTest::newRow("empty text starts at base") << "/p" << "" << "/p";
        QTest::newRow("nothing starts at documents") << "" << "" << "~";
        // Without a base, a relative name is resolved against the documents folder and cleaned:
        // "sub/../x.jpg" becomes "~/x.jpg".
        QTest::newRow("relative name without base") << "" << "sub/../x.jpg" << "~/x.jpg";
    }

    void startPath()
    {
        QFETCH(QString, base);
        QFETCH(QString, text);
        QFETCH(QString, expected);

        BwFileLineEdit edit;
        edit.setBasePath(base);
        edit.setText(text);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // "~" is replaced by the test-mode documents path in the expectation only.
        expected.replace(QLatin1Char('~'), documents);
        QCOMPARE(edit.startPath(), expected);
    }

    void filterPatterns_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("group") << "Images (*.jpg *.png)" << QStringList{"*.jpg", "*.png"};
        QTest::newRow("bare pattern") << "*.txt" << QStringList{"*.txt"};
        QTest::newRow("empty") << "" << QStringList{};
        // Patterns inside the parentheses are split on whitespace, runs of blanks included; a bare
        // pattern is kept whole and an empty filter gives none.
        QTest::newRow("double blanks") << "Any (*.a  *.b)" << QStringList{"*.a", "*.b"};
    }

    void filterPatterns()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        QCOMPARE(bw_clean_filter_list(filter), expected);
    }

    void dragOnlyMatchingFiles_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<bool>("accepted");

        const QString images = "Images (*.jpg *.JPG);;Any (*.*)";
        const QString jpegs = "Images (*.jpg)";
        QTest::newRow("case ignored") << jpegs << QList<QUrl>{QUrl::fromLocalFile("/t/Photo.Jpg")} << true;
        // "*.*" accepts any name with a dot and refuses a name without one.
        QTest::newRow("any with dot") << images << QList<QUrl>{QUrl::fromLocalFile("/t/a.tif")} << true;
        QTest::newRow("no dot refused") << images << QList<QUrl>{QUrl::fromLocalFile("/t/README")} << false;
        // Only the first url counts: a.png is refused even though b.jpg matches.
        QTest::newRow("only first file looked at") << jpegs
            << QList<QUrl>{QUrl::fromLocalFile("/t/a.png"), QUrl::fromLocalFile("/t/b.jpg")} << false;
        QTest::newRow("no filter refuses") << "" << QList<QUrl>{QUrl::fromLocalFile("/t/a.jpg")} << false;
        QTest::newRow("no urls") << images << QList<QUrl>{} << false;
    }

    void dragOnlyMatchingFiles()
    {
        QFETCH(QString, filter);
        QFETCH(QList<QUrl>, urls);
        QFETCH(bool, accepted);

        BwFileLineEdit edit;
        edit.setFilter(filter);
        QCOMPARE(dragAccepted(edit, urls), accepted);
    }

    void dropTakesFirstFile()
    {
        BwFileLineEdit edit;
        edit.setBasePath("/p");
        QSignalSpy dropped(&edit, &BwFileLineEdit::fileDropped);
        QSignalSpy finished(&edit, &QLineEdit::editingFinished);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile("/p/in/a.jpg"), QUrl::fromLocalFile("/p/b.jpg")});
        // Two urls are dropped; the first, under base "/p", becomes "in/a.jpg".
        QDropEvent event(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &event);
        QCOMPARE(edit.text(), QDir::toNativeSeparators("in/a.jpg"));
        QCOMPARE(dropped.count(), 1);
        // A drop reports through fileDropped only, not editingFinished.
        QCOMPARE(finished.count(), 0);
    }

    void openButton()
    {
        BwFileLineEdit edit;
        QCOMPARE(edit.openButton()->text(), QString("Open..."));
        // Neither default nor auto-default, so Enter in a surrounding dialog does not press it.
        QVERIFY(!edit.openButton()->autoDefault());
        QVERIFY(!edit.openButton()->isDefault());
    }

    void folderDialog_data()
    {
        QTest::addColumn<QString>("chosen"); // below the temporary base folder
        QTest::addColumn<QString>("expected");

        // Choosing the base folder itself is shown as ".", a sub folder by its relative name.
        QTest::newRow("base itself") << "" << ".";
        QTest::newRow("sub folder") << "out" << "out";
    }

    void folderDialog()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, expected);

        QTemporaryDir base;
        // The folder must exist for the dialog to navigate to it.
        QDir(base.path()).mkpath("out");
        BwFileLineEdit edit;
        edit.setFolderMode(true);
        edit.setBasePath(base.path());
        QSignalSpy finished(&edit, &QLineEdit::editingFinished);
        // Runs once the dialog's modal loop has started; it picks the folder and accepts through
        // the dialog's accept slot.
        QTimer::singleShot(0, &edit, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->setDirectory(QDir(base.path()).filePath(chosen));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        edit.openButton()->click();
        QCOMPARE(edit.text(), QDir::toNativeSeparators(expected));
        // Accepting a choice emits editingFinished once.
        QCOMPARE(finished.count(), 1);
    }

    void cancelledDialogChangesNothing()
    {
        BwFileLineEdit edit;
        edit.setText("keep.jpg");
        QSignalSpy finished(&edit, &QLineEdit::editingFinished);
        // Rejects whatever modal dialog is open; a cancelled dialog must leave the text alone and
        // emit nothing.
        QTimer::singleShot(0, &edit, [] {
            if (QWidget *dialog = QApplication::activeModalWidget())
                qobject_cast<QDialog *>(dialog)->reject();
        });
        edit.openFileDialog();
        QCOMPARE(edit.text(), QString("keep.jpg"));
        QCOMPARE(finished.count(), 0);
    }

    void contextMenus_data()
    {
        QTest::addColumn<bool>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("entries"); // empty: no menu of ours

        // A field with text or a label with a file offers only the single open entry; an empty
        // field falls back to the standard edit menu; a label without a file shows no menu.
        QTest::newRow("field with name") << false << "x.jpg" << QStringList{"Open in Finder"};
        QTest::newRow("empty field: edit menu") << false << "" << QStringList{};
        QTest::newRow("label with file") << true << "/a/x.jpg" << QStringList{"Open in Finder"};
        QTest::newRow("label without file") << true << "" << QStringList{};
    }

    void contextMenus()
    {
        QFETCH(bool, label);
        QFETCH(QString, name);
        QFETCH(QStringList, entries);

        BwFileLineEdit edit;
        BwFileLabel fileLabel("shown");
        QWidget *widget = &edit;
        if (label) {
            fileLabel.setFile(name);
            QCOMPARE(fileLabel.toolTip(), name);
            widget = &fileLabel;
        } else {
            edit.setText(name);
        }
        widget->show();
        QStringList seen;
        bool menuSeen = false;
        // Records the actions of any open popup menu, then closes it so a blocking menu returns.
        QTimer::singleShot(0, widget, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                menuSeen = true;
                for (QAction *action : menu->actions()) {
                    if (!action->isSeparator())
                        seen << action->text();
                }
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(widget, &event);
        // Lets the queued check run even if no blocking menu loop was entered.
        QCoreApplication::processEvents();
        // Without our entry a field must still show the standard edit menu with several actions,
        // while a label shows no menu at all.
        if (entries.isEmpty()) {
            QVERIFY(!seen.contains("Open in Finder"));
            if (label)
                QVERIFY(!menuSeen);
            else
                QVERIFY(seen.size() > 1);
        } else {
            QCOMPARE(seen, entries);
        }
    }
};

QTEST_MAIN(TestBwFileLineEdit)
#include "tst_bwfilelineedit.moc"
