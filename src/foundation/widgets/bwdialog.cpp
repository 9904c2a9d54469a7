/*
 * Base dialog that builds form rows in a grid, with the label in column 0 and the editor from
 * column 1 on, and binds each editor to a named Qt property of an object. Each add function
 * creates its widget, places it and records a BwDialogUpdate binding. updateDataToUI reads every
 * bound property into its widget, and updateUIToData writes the widget values back; both go
 * through setWidget and widgetValue, which choose the conversion by the widget's class. The dialog
 * owns the bindings and deletes them with itself. loadSettings restores the window geometry under
 * a name, and the geometry is saved under the same name when the dialog finishes or closes.
 */
#include "foundation/widgets/bwdialog.h"

#include "foundation/widgets/appprompts.h"
#include "foundation/widgets/bwanchorwidget.h"
#include "foundation/widgets/bwcolorbutton.h"
#include "foundation/widgets/bwfilelineedit.h"
#include "foundation/widgets/bwtagswidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDebug>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMetaProperty>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace {

// Exact and case-sensitive, so a stored "Arial" does not select an item "arial".
constexpr Qt::MatchFlags ExactMatch = Qt::MatchExactly | Qt::MatchCaseSensitive;

// A QColor is taken as it is; otherwise QVariant's conversion is tried, as from a colour name. A
// value that cannot be converted gives an invalid QColor.
QColor toColor(const QVariant &value)
{
    if (value.typeId() == QMetaType::QColor)
        return value.value<QColor>();
    QVariant converted = value;
    if (converted.convert(QMetaType(QMetaType::QColor)))
        return converted.value<QColor>();
    return QColor();
}

// Each test runs in turn rather than as else-if, so a widget is handled by every case whose class
// it matches.
void setWidget(QObject *widget, const QVariant &value)
{
    if (auto *check = qobject_cast<QCheckBox *>(widget))
        check->setChecked(value.toBool());
    if (auto *spin = qobject_cast<QSpinBox *>(widget))
        spin->setValue(value.toInt());
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(widget))
        spin->setValue(value.toDouble());
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // An editable combo shows any text. It also selects the item whose displayed text matches
        // exactly, so that the current index follows the text.
        if (combo->isEditable()) {
            const QString text = value.toString();
            combo->setEditText(text);
            const int index = combo->findData(text, Qt::DisplayRole, ExactMatch);
            if (index >= 0)
                combo->setCurrentIndex(index);
        } else {
            // A fixed combo compares the value with each item's UserRole data. When nothing
            // matches, the previous selection stays.
            const int index = combo->findData(value, Qt::UserRole, ExactMatch);
            if (index >= 0)
                combo->setCurrentIndex(index);
        }
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        // A BwFileLineEdit is recognised only inside the QLineEdit case. Its paths are stored with
        // forward slashes and shown with the platform's separators; widgetValue turns them back.
        if (qobject_cast<BwFileLineEdit *>(widget))
            edit->setText(QDir::toNativeSeparators(value.toString()));
        else
            edit->setText(value.toString());
    }
    if (auto *date = qobject_cast<QDateEdit *>(widget))
        date->setDate(value.toDate());
    if (auto *color = qobject_cast<BwColorButton *>(widget))
        color->setColor(toColor(value), false);
    if (auto *anchor = qobject_cast<BwAnchorWidget *>(widget))
        anchor->setCurrentId(value.toInt());
    // The value is a button id. An id with no button leaves the group's checked button unchanged.
    if (auto *group = qobject_cast<QButtonGroup *>(widget)) {
        if (QAbstractButton *button = group->button(value.toInt()))
            button->setChecked(true);
    }
    // Tags are stored as one string joined by '|'. Because empty parts are kept, an empty string
    // gives one empty tag.
    if (auto *tags = qobject_cast<BwTagsWidget *>(widget))
        tags->setTags(value.toString().split(QLatin1Char('|'), Qt::KeepEmptyParts));
}

// Tests the same classes in the same order as setWidget. A widget of none of these classes gives
// an invalid QVariant, which updateUIToData does not write.
QVariant widgetValue(QObject *widget)
{
    QVariant value;
    if (auto *check = qobject_cast<QCheckBox *>(widget))
        value = check->isChecked();
    if (auto *spin = qobject_cast<QSpinBox *>(widget))
        value = spin->value();
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(widget))
        value = spin->value();
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        if (combo->isEditable())
            value = combo->currentText();
        else if (combo->currentIndex() < 0)
            value = QString();
        else
            value = combo->itemData(combo->currentIndex(), Qt::UserRole);
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        if (qobject_cast<BwFileLineEdit *>(widget))
            value = QDir::fromNativeSeparators(edit->text());
        else
            value = edit->text();
    }
    if (auto *date = qobject_cast<QDateEdit *>(widget))
        value = date->date();
    if (auto *color = qobject_cast<BwColorButton *>(widget))
        value = color->color();
    if (auto *anchor = qobject_cast<BwAnchorWidget *>(widget))
        value = anchor->currentId();
    if (auto *group = qobject_cast<QButtonGroup *>(widget)) {
        // With no button checked, checkedId is -1 and the value stays invalid, so the bound
        // property keeps its old value.
        if (group->checkedId() >= 0)
            value = group->checkedId();
    }
    if (auto *tags = qobject_cast<BwTagsWidget *>(widget))
        value = tags->getTags();
    return value;
}

} // namespace

BwDialog::BwDialog(QWidget *parent)
    : QDialog(parent)
{
    // finished is emitted however the dialog ends, by accept, reject or done, so the geometry is
    // saved in every case.
    connect(this, &QDialog::finished, this, &BwDialog::saveSettings);
}

BwDialog::~BwDialog()
{
    // Only the binding records are deleted here, not the widgets or objects they point to.
    qDeleteAll(m_bindings);
}

void BwDialog::addLocalLabel(const QString &text, QGridLayout *layout, int row)
{
    // An empty label adds no widget and sets m_lastLabel to null, so a caller reading it after the
    // row sees no label.
    if (text.isEmpty()) {
        m_lastLabel = nullptr;
        return;
    }
    m_lastLabel = new QLabel(text);
    layout->addWidget(m_lastLabel, row, 0);
}

int BwDialog::beginRow(QGridLayout *layout, const QString &label)
{
    // rowCount is taken before anything is added, so each new row goes below every row added so
    // far.
    const int row = layout->rowCount();
    addLocalLabel(label, layout, row);
    return row;
}

QHBoxLayout *BwDialog::addRowBox(QGridLayout *layout, int row, int rowSpan, int columnSpan)
{
    m_lastRowBox = new QHBoxLayout;
    // The box starts in column 1, beside the label, and the row and column spans are passed
    // through.
    layout->addLayout(m_lastRowBox, row, 1, rowSpan, columnSpan);
    return m_lastRowBox;
}

QLabel *BwDialog::addLabel(QGridLayout *layout, const QString &text)
{
    auto *label = new QLabel(text);
    layout->addWidget(label, layout->rowCount(), 0, 1, 2);
    return label;
}

QCheckBox *BwDialog::addCheckBoxNoLabel(QGridLayout *layout, const QString &text, QObject *object,
                                        const QByteArray &property)
{
    auto *check = new QCheckBox(text);
    // The check box carries its own text, so it spans both columns instead of having a separate
    // label.
    layout->addWidget(check, layout->rowCount(), 0, 1, 2);
    registerUpdateWidget(check, object, property);
    return check;
}

QCheckBox *BwDialog::addCheckBox(QGridLayout *layout, const QString &label, const QString &text,
                                 QObject *object, const QByteArray &property)
{
    auto *check = new QCheckBox(text);
    addWidget(layout, label, check, object, property);
    return check;
}

void BwDialog::addBoxRow(QGridLayout *layout, const QString &label, QWidget *widget,
                         const QString &unit, QObject *object, const QByteArray &property)
{
    const int row = beginRow(layout, label);
    QHBoxLayout *box = addRowBox(layout, row, 1, 1);
    box->addWidget(widget);
    if (!unit.isEmpty()) {
        m_lastUnitLabel = new QLabel(unit);
        box->addWidget(m_lastUnitLabel);
    }
    // The trailing stretch keeps the widget and its unit label at their natural width, at the left
    // of column 1.
    box->addStretch(0);
    registerUpdateWidget(widget, object, property);
}

QSpinBox *BwDialog::addSpin(QGridLayout *layout, const QString &label, int min, int max,
                            QObject *object, const QByteArray &property, const QString &unit)
{
    auto *spin = new QSpinBox;
    spin->setRange(min, max);
    addBoxRow(layout, label, spin, unit, object, property);
    return spin;
}

QSpinBox *BwDialog::addSliderSpin(QGridLayout *layout, const QString &label, int min, int max,
                                  QObject *object, const QByteArray &property,
                                  const QString &lowText, const QString &highText)
{
    const int row = beginRow(layout, label);
    QHBoxLayout *box = addRowBox(layout, row, 1, 1);
    auto *spin = new QSpinBox;
    spin->setRange(min, max);
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setRange(min, max);
    // The page step is a tenth of max, not of the range. For 0..100 a page is 10; for a max under
    // 10, integer division makes it 0.
    slider->setPageStep(max / 10);
    // The two connections keep the slider and the spin box equal. setValue emits nothing when the
    // value is unchanged, so the pair does not loop. Only the spin box is bound.
    connect(slider, &QSlider::valueChanged, spin, &QSpinBox::setValue);
    connect(spin, &QSpinBox::valueChanged, slider, &QSlider::setValue);
    box->addWidget(spin);
    box->addWidget(new QLabel(lowText.isEmpty() ? tr("low") : lowText));
    box->addWidget(slider);
    box->addWidget(new QLabel(highText.isEmpty() ? tr("high") : highText));
    box->addStretch(0);
    registerUpdateWidget(spin, object, property);
    return spin;
}

QDoubleSpinBox *BwDialog::addDoubleSpin(QGridLayout *layout, const QString &label, double min,
                                        double max, QObject *object, const QByteArray &property,
                                        int decimals, const QString &unit)
{
    auto *spin = new QDoubleSpinBox;
    spin->setDecimals(decimals);
    spin->setRange(min, max);
    addBoxRow(layout, label, spin, unit, object, property);
    return spin;
}

QComboBox *BwDialog::addComboBox(QGridLayout *layout, const QString &label, QObject *object,
                                 const QByteArray &property)
{
    auto *combo = new QComboBox;
    addBoxRow(layout, label, combo, QString(), object, property);
    return combo;
}

void BwDialog::addSpanRow(QGridLayout *layout, const QString &label, QWidget *widget,
                          QObject *object, const QByteArray &property)
{
    const int row = beginRow(layout, label);
    // The spans are the dialog's current m_rowSpan and m_columnSpan, which addFileRow also uses.
    layout->addWidget(widget, row, 1, m_rowSpan, m_columnSpan);
    registerUpdateWidget(widget, object, property);
}

QLineEdit *BwDialog::addLineEdit(QGridLayout *layout, const QString &label, QObject *object,
                                 const QByteArray &property)
{
    auto *edit = new QLineEdit;
    // A bound text comes back whole, however long.
    edit->setMaxLength(std::numeric_limits<int>::max());
    addSpanRow(layout, label, edit, object, property);
    return edit;
}

BwFileLineEdit *BwDialog::addFileRow(QGridLayout *layout, const QString &label, QObject *object,
                                     const QByteArray &property, const QString &caption,
                                     const QString &basePath)
{
    const int row = beginRow(layout, label);
    QHBoxLayout *box = addRowBox(layout, row, m_rowSpan, m_columnSpan);
    auto *edit = new BwFileLineEdit;
    edit->setCaption(caption);
    edit->setBasePath(basePath);
    // Stretch factor 1 gives the edit all the spare width, while the open button stays at its own
    // size.
    box->addWidget(edit, 1);
    box->addWidget(edit->openButton());
    registerUpdateWidget(edit, object, property);
    return edit;
}

BwFileLineEdit *BwDialog::addLineEditFile(QGridLayout *layout, const QString &label,
                                          QObject *object, const QByteArray &property,
                                          const QString &caption, const QString &filter,
                                          const QString &basePath, bool open)
{
    BwFileLineEdit *edit = addFileRow(layout, label, object, property, caption, basePath);
    edit->setFilter(filter);
    edit->setOpenMode(open);
    return edit;
}

BwFileLineEdit *BwDialog::addLineEditPath(QGridLayout *layout, const QString &label,
                                          QObject *object, const QByteArray &property,
                                          const QString &caption, const QString &basePath)
{
    BwFileLineEdit *edit = addFileRow(layout, label, object, property, caption, basePath);
    edit->setFolderMode(true);
    return edit;
}

QDateEdit *BwDialog::addDateEdit(QGridLayout *layout, const QString &label, QObject *object,
                                 const QByteArray &property)
{
    auto *date = new QDateEdit;
    date->setCalendarPopup(true);
    // Dates are shown in the short date format of the default locale.
    date->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    addWidget(layout, label, date, object, property);
    return date;
}

BwColorButton *BwDialog::addColorButton(QGridLayout *layout, const QString &label, QObject *object,
                                        const QByteArray &property)
{
    auto *button = new BwColorButton;
    addBoxRow(layout, label, button, QString(), object, property);
    return button;
}

BwTagsWidget *BwDialog::addTagsWidget(QGridLayout *layout, const QString &label, QObject *object,
                                      const QByteArray &property)
{
    auto *tags = new BwTagsWidget(true);
    addSpanRow(layout, label, tags, object, property);
    return tags;
}

void BwDialog::addWidget(QGridLayout *layout, const QString &label, QWidget *widget,
                         QObject *object, const QByteArray &property)
{
    const int row = beginRow(layout, label);
    layout->addWidget(widget, row, 1);
    registerUpdateWidget(widget, object, property);
}

void BwDialog::addWidgetHLayout(QGridLayout *layout, const QString &label, QWidget *widget,
                                QObject *object, const QByteArray &property)
{
    addBoxRow(layout, label, widget, QString(), object, property);
}

// The binding is kept even when object is null, and both update functions skip it then. It is
// returned so that a caller can change it later.
BwDialogUpdate *BwDialog::registerUpdateWidget(QObject *widget, QObject *object,
                                               const QByteArray &property)
{
    auto *binding = new BwDialogUpdate{widget, object, property};
    m_bindings.append(binding);
    return binding;
}

// Points every binding of from at to and leaves the widgets in place. A null to makes both updates
// skip those rows.
void BwDialog::replaceRegisteredObject(QObject *from, QObject *to)
{
    for (BwDialogUpdate *binding : std::as_const(m_bindings)) {
        if (binding->object == from)
            binding->object = to;
    }
}

void BwDialog::updateDataToUI()
{
    // The flag makes any call that arrives while either update is running return at once, as one
    // from a widget's change signal would.
    if (m_updating)
        return;
    m_updating = true;
    for (const BwDialogUpdate *binding : std::as_const(m_bindings)) {
        // A row built without a data object binds nothing.
        if (!binding->object)
            continue;
        const QMetaObject *meta = binding->object->metaObject();
        // The property is looked up by name on each call. An unknown name prints the name in
        // quotes to debug output and sets the widget from an invalid QVariant, which gives false,
        // 0 or an empty text.
        const int index = meta->indexOfProperty(binding->property.constData());
        QVariant value;
        if (index < 0)
            qDebug().noquote() << '"' + QString::fromLatin1(binding->property) + '"';
        else
            value = meta->property(index).read(binding->object);
        // A binding with a null widget still reads its property but sets nothing.
        if (binding->widget)
            setWidget(binding->widget, value);
    }
    m_updating = false;
}

void BwDialog::updateUIToData()
{
    if (m_updating)
        return;
    m_updating = true;
    for (const BwDialogUpdate *binding : std::as_const(m_bindings)) {
        if (!binding->object)
            continue;
        // A null widget gives an invalid value, so nothing is written for it.
        const QVariant value = binding->widget ? widgetValue(binding->widget) : QVariant();
        const QMetaObject *meta = binding->object->metaObject();
        const int index = meta->indexOfProperty(binding->property.constData());
        // Qt would write a default-constructed value for an invalid one.
        if (index >= 0 && value.isValid())
            meta->property(index).write(binding->object, value);
    }
    m_updating = false;
}

void BwDialog::linkActivated(const QString &link)
{
    // Goes through appPrompts, so tests can take the address instead of a real browser opening.
    appPrompts().openUrl(QUrl(link));
}

void BwDialog::loadSettings(const QString &dialogNameSettings)
{
    m_settingsName = dialogNameSettings;
    // Holding Shift while the dialog opens skips every stored position and size, and the dialog
    // keeps its default geometry.
    if (QApplication::keyboardModifiers() & Qt::ShiftModifier)
        return;

    QSettings settings;
    // The geometry written by saveSettings comes first. When it is missing or cannot be restored,
    // the separate pos and size keys are used, but only if pos is present.
    if (restoreGeometry(settings.value(m_settingsName + QStringLiteral("/geometry")).toByteArray()))
        return;
    const QString posKey = m_settingsName + QStringLiteral("/pos");
    if (!settings.contains(posKey))
        return;

    // Without a stored size, the size defaults to 500 x 300.
    QSize size = settings.value(m_settingsName + QStringLiteral("/size"), QSize(500, 300)).toSize();
    QPoint position = settings.value(posKey, pos()).toPoint();
    QSize desktop;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        desktop = screen->virtualSize();
    // Clamps the window to the virtual desktop. Example: on 1920 x 1080, a size of 600 x 400 at
    // (1500, 900) moves to x 1920 - 600 = 1320 and y 1080 - 400 = 680.
    size.setWidth(std::min(size.width(), desktop.width()));
    size.setHeight(std::min(size.height(), desktop.height()));
    if (position.x() + size.width() > desktop.width())
        position.setX(desktop.width() - size.width());
    if (position.y() + size.height() > desktop.height())
        position.setY(desktop.height() - size.height());
    resize(size);
    move(position);
}

void BwDialog::saveSettings()
{
    // Nothing is saved until loadSettings has given a name. Only the geometry key is written,
    // never pos or size.
    if (m_settingsName.isEmpty())
        return;
    QSettings().setValue(m_settingsName + QStringLiteral("/geometry"), saveGeometry());
}

void BwDialog::done(int result)
{
    // The attribute is cleared around QDialog::done so that the base class does not delete the
    // dialog while it is finishing.
    const bool deleteOnClose = testAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_DeleteOnClose, false);
    const QPointer<BwDialog> alive(this);
    QDialog::done(result);
    // A handler of finished may have deleted the dialog, which the QPointer shows. Otherwise the
    // attribute is restored and deletion is deferred to the event loop, after the finished
    // handlers such as saveSettings have run.
    if (!alive || !deleteOnClose)
        return;
    setAttribute(Qt::WA_DeleteOnClose);
    deleteLater();
}

void BwDialog::closeEvent(QCloseEvent *event)
{
    // The geometry is saved when the window closes as well as on finished; saving twice writes the
    // same geometry.
    saveSettings();
    QDialog::closeEvent(event);
}
