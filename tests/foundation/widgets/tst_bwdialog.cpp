/*
 * Tests BwDialog's two-way binding between widgets and the properties of a BwConfigNode backed by
 * a DOM element, plus its remembered window geometry. FormNode exposes one property per value
 * type, each stored as a child element of the node's element, with a default when missing.
 * FormDialog binds one widget of each kind to those properties. Each test gets a fresh document,
 * node and dialog from init(): values are placed with setStored(), loaded with updateDataToUI()
 * and read back with shown(), while edits are written with updateUIToData() and read with
 * stored().
 */
#include "foundation/bwconfignode.h"
#include "foundation/widgets/bwanchorwidget.h"
#include "foundation/widgets/bwcolorbutton.h"
#include "foundation/widgets/bwdialog.h"
#include "foundation/widgets/bwfilelineedit.h"
#include "foundation/widgets/bwtagscombobox.h"
#include "foundation/widgets/bwtagswidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

// A node with one property per kind of row.
class FormNode : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(bool flag READ flag WRITE setFlag)
    Q_PROPERTY(int count READ count WRITE setCount)
    Q_PROPERTY(int level READ level WRITE setLevel)
    Q_PROPERTY(double scale READ scale WRITE setScale)
    Q_PROPERTY(QString mode READ mode WRITE setMode)
    Q_PROPERTY(QString font READ font WRITE setFont)
    Q_PROPERTY(QString name READ name WRITE setName)
    Q_PROPERTY(QString path READ path WRITE setPath)
    Q_PROPERTY(QDate day READ day WRITE setDay)
    Q_PROPERTY(QColor colour READ colour WRITE setColour)
    Q_PROPERTY(int anchor READ anchor WRITE setAnchor)
    Q_PROPERTY(int choice READ choice WRITE setChoice)
    Q_PROPERTY(QString tags READ tags WRITE setTags)

public:
    using BwConfigNode::BwConfigNode;

    // Booleans, counts and ids go through readValueInteger, whose second argument is returned when
    // the element is absent or, as the "spin missing reads default" row expects for count, empty.
    bool flag() const { return readValueInteger("flag", 0) != 0; }
    void setFlag(bool v) { writeValueInteger("flag", v ? 1 : 0); }
    int count() const { return readValueInteger("count", 5); }
    void setCount(int v) { writeValueInteger("count", v); }
    int level() const { return readValueInteger("level", 0); }
    void setLevel(int v) { writeValueInteger("level", v); }
    double scale() const { return readValueFloat("scale", 1.0); }
    void setScale(double v) { writeValueFloat("scale", v); }
    QString mode() const { return readValueString("mode", "a"); }
    void setMode(const QString &v) { writeValueString("mode", v); }
    QString font() const { return readValueString("font", ""); }
    void setFont(const QString &v) { writeValueString("font", v); }
    QString name() const { return readValueString("name", ""); }
    void setName(const QString &v) { writeValueString("name", v); }
    QString path() const { return readValueString("path", ""); }
    void setPath(const QString &v) { writeValueString("path", v); }
    // Dates, colours and floats have their own readers; the colour row expects text like
    // "#ff0000,128" to load as an ARGB colour.
    QDate day() const { return readValueDate("day", QDate(2000, 1, 1)); }
    void setDay(const QDate &v) { writeValueDate("day", v); }
    QColor colour() const { return readValueColor("colour", Qt::white); }
    void setColour(const QColor &v) { writeValueColor("colour", v); }
    // The anchor widget shows -1 for an id it lacks, as the out-of-range row expects.
    int anchor() const { return readValueInteger("anchor", -1); }
    void setAnchor(int v) { writeValueInteger("anchor", v); }
    int choice() const { return readValueInteger("choice", 1); }
    void setChoice(int v) { writeValueInteger("choice", v); }
    QString tags() const { return readValueString("tags", ""); }
    void setTags(const QString &v) { writeValueString("tags", v); }
};

// A dialog with one bound row per widget kind.
class FormDialog : public BwDialog
{
    Q_OBJECT

public:
    // Each add* helper creates a labelled row in the grid bound to one property of data; the
    // returned widget is kept in widgets under the property name so tests can reach it.
    explicit FormDialog(QObject *data)
    {
        auto *grid = new QGridLayout(this);
        widgets["flag"] = addCheckBox(grid, "Flag", "on", data, "flag");
        // The last argument is the unit text shown after the spin; rowLabels reads it back through
        // lastUnitLabel().
        widgets["count"] = addSpin(grid, "Count", 0, 100, data, "count", "px");
        widgets["level"] = addSliderSpin(grid, "Level", 0, 100, data, "level", "", "");
        widgets["scale"] = addDoubleSpin(grid, "Scale", 0, 10, data, "scale", 2, "");
        auto *mode = addComboBox(grid, "Mode", data, "mode");
        mode->addItem("Alpha", "a");
        mode->addItem("Beta", "b");
        widgets["mode"] = mode;
        auto *font = addComboBox(grid, "Font", data, "font");
        // Editable, so it stores free text; the non-editable mode combo instead stores item data
        // "a" or "b" and shows the item text.
        font->setEditable(true);
        font->addItems({"Sans", "Serif"});
        widgets["font"] = font;
        widgets["name"] = addLineEdit(grid, "Name", data, "name");
        // A file field; the load test stores "img/a.jpg" and expects it shown with native
        // separators.
        widgets["path"] = addLineEditFile(grid, "Path", data, "path", "Pick", "Any (*.*)", "", true);
        widgets["day"] = addDateEdit(grid, "Day", data, "day");
        widgets["colour"] = addColorButton(grid, "Colour", data, "colour");
        auto *anchor = new BwAnchorWidget;
        // The anchor widget has no dedicated add* helper, so it is created here and bound through
        // addWidgetHLayout.
        addWidgetHLayout(grid, "Anchor", anchor, data, "anchor");
        widgets["anchor"] = anchor;
        auto *one = new QRadioButton("one");
        auto *two = new QRadioButton("two");
        // Each radio button lands on its own row in column 1, since rowCount() grows after every
        // addWidget.
        grid->addWidget(one, grid->rowCount(), 1);
        grid->addWidget(two, grid->rowCount(), 1);
        group = new QButtonGroup(this);
        group->addButton(one, 1);
        group->addButton(two, 2);
        // The group itself is bound, so the stored value is the checked button's id, 1 or 2, not a
        // widget state.
        registerUpdateWidget(group, data, "choice");
        // The second button represents the group: clicking it checks id 2, and shown() reads the
        // group's checkedId for any radio button.
        widgets["choice"] = two;
        widgets["tags"] = addTagsWidget(grid, "Tags", data, "tags");
    }

    // Read back the labels created by the most recent add* call.
    QLabel *lastLabel() const { return m_lastLabel; }
    QLabel *lastUnitLabel() const { return m_lastUnitLabel; }

    QMap<QByteArray, QWidget *> widgets;
    QButtonGroup *group = nullptr;
};

class TestBwDialog : public QObject
{
    Q_OBJECT

private:
    // What a widget shows, as text.
    QString shown(const QByteArray &property) const
    {
        // Casts are tried in turn; a widget of no listed kind yields "?", which fails any
        // comparison.
        QWidget *w = m_dialog->widgets.value(property);
        if (auto *c = qobject_cast<QCheckBox *>(w))
            return c->isChecked() ? "1" : "0";
        if (auto *s = qobject_cast<QSpinBox *>(w))
            return QString::number(s->value());
        if (auto *s = qobject_cast<QDoubleSpinBox *>(w))
            return QString::number(s->value());
        if (auto *c = qobject_cast<QComboBox *>(w))
            return c->currentText();
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        if (auto *d = qobject_cast<QDateEdit *>(w))
            return d->date().toString(Qt::ISODate);
        if (auto *b = qobject_cast<BwColorButton *>(w))
            return b->color().name(QColor::HexArgb);
        if (auto *a = qobject_cast<BwAnchorWidget *>(w))
            return QString::number(a->currentId());
        // Any radio button reports the whole group's checked id, which is -1 when none is checked.
        if (qobject_cast<QRadioButton *>(w))
            return QString::number(m_dialog->group->checkedId());
        if (auto *t = qobject_cast<BwTagsWidget *>(w))
            return t->getTags();
        return "?";
    }

    QString stored(const QByteArray &key) const
    {
        // Gives an empty string when the element is missing, so a never-written property reads as
        // "".
        return m_doc.documentElement().firstChildElement(QString::fromLatin1(key)).text();
    }

    void setStored(const QByteArray &key, const QString &text)
    {
        // Writes raw text past the typed setters, so rows can store out-of-range or unknown
        // values.
        m_node->writeValueString(key, text);
    }

    QDomDocument m_doc;
    FormNode *m_node = nullptr;
    FormDialog *m_dialog = nullptr;

private slots:
    void initTestCase()
    {
        // Test mode keeps standard locations apart from the user's real ones; the organisation and
        // application names decide where QSettings keeps its values.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName("DrVerhoek");
        QCoreApplication::setApplicationName("Wheelcraft");
    }

    void init()
    {
        // Cleared so geometry saved by an earlier test cannot affect this one.
        QSettings().clear();
        m_doc.setContent(QStringLiteral("<form><unknown>keep</unknown></form>"));
        // The node reads and writes under the document's root, which also holds an "unknown"
        // element that writes must leave alone; the dialog binds to the node on construction.
        m_node = new FormNode(m_doc.documentElement());
        m_dialog = new FormDialog(m_node);
    }

    void cleanup()
    {
        // Deleted in reverse order of creation, the dialog before the node it binds to.
        delete m_dialog;
        delete m_node;
    }

    void nodeValueShownOnLoad_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("check on") << QByteArray("flag") << "1" << "1";
        QTest::newRow("check off") << QByteArray("flag") << "0" << "0";
        QTest::newRow("spin") << QByteArray("count") << "42" << "42";
        // The spin's range is 0 to 100, so 999 shows as 100.
        QTest::newRow("spin clamps") << QByteArray("count") << "999" << "100";
        QTest::newRow("spin missing reads default") << QByteArray("count") << "" << "5";
        QTest::newRow("slider spin") << QByteArray("level") << "30" << "30";
        QTest::newRow("double spin") << QByteArray("scale") << "2.25" << "2.25";
        // The non-editable combo looks up the stored text among item data; an unknown value leaves
        // the first item selected.
        QTest::newRow("combo by item data") << QByteArray("mode") << "b" << "Beta";
        QTest::newRow("combo unknown keeps item") << QByteArray("mode") << "zzz" << "Alpha";
        QTest::newRow("editable combo item") << QByteArray("font") << "Serif" << "Serif";
        // An editable combo shows stored text even when no item has it.
        QTest::newRow("editable combo free text") << QByteArray("font") << "Mono" << "Mono";
        QTest::newRow("line edit") << QByteArray("name") << "hello" << "hello";
        QTest::newRow("file field") << QByteArray("path") << "img/a.jpg"
                                    << QDir::toNativeSeparators("img/a.jpg");
        QTest::newRow("date") << QByteArray("day") << "2013-05-07" << "2013-05-07";
        QTest::newRow("colour") << QByteArray("colour") << "#ff0000,128" << "#80ff0000";
        QTest::newRow("anchor") << QByteArray("anchor") << "7" << "7";
        // Anchor id 7 exists and 9 does not, so 9 shows -1.
        QTest::newRow("anchor out of range") << QByteArray("anchor") << "9" << "-1";
        QTest::newRow("button group") << QByteArray("choice") << "2" << "2";
        // No button has id 7, so none is checked and the group reports -1.
        QTest::newRow("button group unknown id") << QByteArray("choice") << "7" << "-1";
        // Tags are split on "|" with empty and repeated tags dropped: "a|b||a" shows as "a|b".
        QTest::newRow("tags") << QByteArray("tags") << "a|b||a" << "a|b";
    }

    void nodeValueShownOnLoad()
    {
        QFETCH(QByteArray, property);
        QFETCH(QString, text);
        QFETCH(QString, expected);

        setStored(property, text);
        // Values reach the widgets only here; the dialog was built before the value was stored.
        m_dialog->updateDataToUI();
        QCOMPARE(shown(property), expected);
    }

    void widgetEditWrittenToNode_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        // input: "click", "key:<name>" or text typed after clearing the field
        QTest::newRow("check box") << QByteArray("flag") << "click" << "1";
        QTest::newRow("spin box") << QByteArray("count") << "17" << "17";
        // PageUp on the slider must reach the node through the linked spin box, which is expected
        // to store 10.
        QTest::newRow("slider drives spin") << QByteArray("level") << "key:PageUp" << "10";
        QTest::newRow("double spin") << QByteArray("scale") << "3.5" << "3.5";
        QTest::newRow("combo writes item data") << QByteArray("mode") << "key:Down" << "b";
        QTest::newRow("editable combo writes text") << QByteArray("font") << "Mono" << "Mono";
        QTest::newRow("line edit") << QByteArray("name") << "hello" << "hello";
        QTest::newRow("file field") << QByteArray("path") << "dir/x.png" << "dir/x.png";
        QTest::newRow("anchor") << QByteArray("anchor") << "click" << "7";
        QTest::newRow("button group") << QByteArray("choice") << "click" << "2";
        // Typing "red green;" into the entry box is expected to make two tags, stored joined by
        // "|".
        QTest::newRow("tags") << QByteArray("tags") << "red green;" << "red|green";
    }

    void widgetEditWrittenToNode()
    {
        QFETCH(QByteArray, property);
        QFETCH(QString, input);
        QFETCH(QString, expected);

        // Loads defaults so each widget starts from known values, and shows the dialog so mouse
        // and key events hit real geometry.
        m_dialog->updateDataToUI();
        m_dialog->show();
        QWidget *w = m_dialog->widgets.value(property);
        // FormDialog has one slider row, so the first QSlider found is the level slider driving
        // the spin kept in widgets.
        if (property == "level")
            w = m_dialog->findChild<QSlider *>();
        if (auto *tags = qobject_cast<BwTagsWidget *>(w))
            w = tags->entryBox();

        if (input == "click") {
            // x 5 at mid-height hits the indicator of a check box or radio button; for the anchor
            // widget (10, 20) is expected to select id 7.
            const QPoint at = qobject_cast<BwAnchorWidget *>(w) ? QPoint(10, 20) : QPoint(5, w->height() / 2);
            QTest::mouseClick(w, Qt::LeftButton, {}, at);
        } else if (input.startsWith("key:")) {
            const int key = input == "key:Down" ? Qt::Key_Down : Qt::Key_PageUp;
            QTest::keyClick(w, Qt::Key(key));
        } else {
            // Ctrl+A then Delete empties the field so the typed text replaces its current value.
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_Delete);
            QTest::keyClicks(w, input);
        }
        // Edits reach the node only here, and the unknown element must still read "keep"
        // afterwards.
        m_dialog->updateUIToData();
        QCOMPARE(stored(property), expected);
        QCOMPARE(stored("unknown"), QString("keep"));
    }

    void loadDoesNotWriteBack()
    {
        // A subclass writes back on every change; loading must not trigger it.
        connect(qobject_cast<QSpinBox *>(m_dialog->widgets["count"]), &QSpinBox::valueChanged,
                m_dialog, &BwDialog::updateUIToData);
        // Loading count as 42 emits valueChanged and so calls updateUIToData while loading is
        // still in progress.
        setStored("name", "stored");
        setStored("count", "42");
        m_dialog->updateDataToUI();
        // The stored name survives, so the write-back triggered during loading must be suppressed.
        QCOMPARE(stored("name"), QString("stored"));

        // Afterwards a change writes every binding.
        qobject_cast<QLineEdit *>(m_dialog->widgets["name"])->setText("typed");
        // setText alone writes nothing; this spin change runs updateUIToData, which writes every
        // binding, so the typed name is stored too.
        qobject_cast<QSpinBox *>(m_dialog->widgets["count"])->setValue(43);
        QCOMPARE(stored("name"), QString("typed"));
        QCOMPARE(stored("count"), QString("43"));
    }

    void bindingsWithoutTarget()
    {
        auto *grid = new QGridLayout;
        // One binding names a property the node lacks and one has no object; neither may write
        // anything.
        QLineEdit *missing = m_dialog->addLineEdit(grid, "", m_node, "nosuchproperty");
        QLineEdit *unbound = m_dialog->addLineEdit(grid, "Free", nullptr, "name");
        missing->setText("x");
        unbound->setText("y");
        m_dialog->updateDataToUI();
        // Loading a missing property clears the field, while an unbound field keeps its text.
        QCOMPARE(missing->text(), QString());
        QCOMPARE(unbound->text(), QString("y"));
        m_dialog->updateUIToData();
        // No element is created for the unknown property.
        QVERIFY(m_doc.documentElement().firstChildElement("nosuchproperty").isNull());
        // Deleted by hand, since the grid was never set on a widget.
        delete grid;
        delete missing;
        delete unbound;
    }

    void rowLabels()
    {
        // The grid sits on its own child widget, so its rows are counted apart from FormDialog's
        // grid.
        auto *grid = new QGridLayout(new QWidget(m_dialog));
        m_dialog->addSpin(grid, "With unit", 0, 9, m_node, "count", "mm");
        QLabel *unit = m_dialog->lastUnitLabel();
        QCOMPARE(unit->text(), QString("mm"));
        // Row index the next add* call will use.
        const int row = grid->rowCount();
        // An empty label and empty unit create neither label: lastLabel() becomes null,
        // lastUnitLabel() keeps the earlier one, and column 0 of the new row stays empty.
        m_dialog->addSpin(grid, "", 0, 9, m_node, "count", "");
        QCOMPARE(m_dialog->lastLabel(), nullptr);
        QCOMPARE(m_dialog->lastUnitLabel(), unit);
        QCOMPARE(grid->itemAtPosition(row, 0), nullptr);
        QVERIFY(grid->itemAtPosition(row, 1));
    }

    void replaceRegisteredObject()
    {
        QDomDocument other;
        other.setContent(QStringLiteral("<form><name>second</name></form>"));
        FormNode second(other.documentElement());
        // Bindings to m_node now point at second, so loading shows second's name.
        m_dialog->replaceRegisteredObject(m_node, &second);
        m_dialog->updateDataToUI();
        QCOMPARE(shown("name"), QString("second"));
    }

    void geometryRemembered_data()
    {
        QTest::addColumn<bool>("closeWindow");
        QTest::newRow("finished") << false;
        QTest::newRow("closed") << true;
    }

    void geometryRemembered()
    {
        QFETCH(bool, closeWindow);
        // With a settings name set, both a close event and done() are expected to save the
        // geometry under "formdialog/geometry".
        m_dialog->loadSettings("formdialog");
        m_dialog->resize(420, 260);
        if (closeWindow) {
            QCloseEvent event;
            QApplication::sendEvent(m_dialog, &event);
        } else {
            m_dialog->done(QDialog::Accepted);
        }
        QVERIFY(QSettings().contains("formdialog/geometry"));

        // A fresh dialog loading the same name is expected to come back at 420 by 260.
        FormDialog again(m_node);
        again.loadSettings("formdialog");
        QCOMPARE(again.size(), QSize(420, 260));
    }

    void oldGeometryKeptOnDesktop_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<bool>("oversized");

        QTest::newRow("fits") << QSize(300, 200) << QPoint(10, 20) << false;
        QTest::newRow("larger than desktop") << QSize(100000, 100000) << QPoint(50, 50) << true;
    }

    void oldGeometryKeptOnDesktop()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, pos);
        QFETCH(bool, oversized);

        // Only the older size and pos keys are stored here, and loadSettings is expected to honour
        // them.
        QSettings settings;
        settings.setValue("olddialog/size", size);
        settings.setValue("olddialog/pos", pos);
        m_dialog->loadSettings("olddialog");
        const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
        // A window larger than the desktop is shrunk to the virtual desktop size and moved to the
        // origin; one that fits keeps its size and position.
        if (oversized) {
            QCOMPARE(m_dialog->size(), desktop);
            QCOMPARE(m_dialog->pos(), QPoint(0, 0));
        } else {
            QCOMPARE(m_dialog->size(), size);
            QCOMPARE(m_dialog->pos(), pos);
        }
    }
};

QTEST_MAIN(TestBwDialog)
#include "tst_bwdialog.moc"
