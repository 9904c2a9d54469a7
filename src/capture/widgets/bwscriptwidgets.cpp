/*
 * Implements the script controls. Each constructor creates its Qt widget, hands it to own() so the
 * base destructor deletes it, and, except for the label, connects the widget's signals to call(),
 * which posts a task to the host that fetches the handler only when it runs. Property accessors
 * wrap each widget access in bwOnGuiThread, and values bound for the window's side are first
 * stripped of QJSValue by scriptFree. Combo-box values are matched with sameValue, which compares
 * numbers numerically and everything else as text.
 */
#include "capture/widgets/bwscriptwidgets.h"

#include "capture/bwguithread.h"
#include "capture/bwturntablecontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Item values compare as numbers when both are numbers, else as texts.
bool sameValue(const QVariant &a, const QVariant &b)
{
    bool aNumber = false;
    bool bNumber = false;
    const double x = a.toDouble(&aNumber);
    const double y = b.toDouble(&bNumber);
    // Numbers only when both convert and neither is a string: int 3 and double 3.0 are equal;
    // QString "3" and int 3 compare as the texts "3" and "3" and are equal too, but "3.0" and 3
    // are not.
    if (aNumber && bNumber && a.typeId() != QMetaType::QString && b.typeId() != QMetaType::QString)
        return x == y;
    return a.toString() == b.toString();
}

// A value without script objects, which only the script's thread may touch.
QVariant scriptFree(const QVariant &value)
{
    // Converted with toVariant on the calling thread; any other value passes unchanged.
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

} // namespace

BwScriptWidget::BwScriptWidget(BwTurntableControl *host)
    : m_host(host)
{
}

BwScriptWidget::~BwScriptWidget()
{
    delete m_widget;
}

QString BwScriptWidget::translated(const QString &text)
{
    // The lookup key is the Latin-1 form of text; without a translation the text comes back as
    // given.
    return QCoreApplication::translate("TurntableScript", text.toLatin1().constData());
}

void BwScriptWidget::own(QWidget *widget)
{
    m_widget = widget;
}

bool BwScriptWidget::enabled() const
{
    return bwOnGuiThread([this] { return getQWidget()->isEnabled(); });
}

void BwScriptWidget::setEnabled(bool enabled)
{
    bwOnGuiThread([=] { getQWidget()->setEnabled(enabled); });
}

bool BwScriptWidget::visible() const
{
    // isHidden is the widget's own flag, so a control counts as visible even while its panel is
    // off screen.
    return bwOnGuiThread([this] { return !getQWidget()->isHidden(); });
}

void BwScriptWidget::setVisible(bool visible)
{
    bwOnGuiThread([=] { getQWidget()->setVisible(visible); });
}

void BwScriptWidget::call(std::function<QJSValue()> callback, const QJSValueList &args)
{
    // The handler is fetched inside the posted task, so a handler replaced between the event and
    // the task's run is the one called.
    m_host->postHandler([this, callback, args] {
        const QJSValue function = callback();
        // Unset or non-function handlers are skipped silently.
        if (function.isCallable())
            m_host->callHandler(function, m_self, args);
    });
}

BwScriptLabel::BwScriptLabel(BwTurntableControl *host, const QString &text)
    : BwScriptWidget(host), m_label(new QLabel(translated(text)))
{
    own(m_label);
}

QWidget *BwScriptLabel::getQWidget() const
{
    return m_label;
}

QString BwScriptLabel::text() const
{
    return bwOnGuiThread([this] { return m_label->text(); });
}

void BwScriptLabel::setText(const QString &text)
{
    bwOnGuiThread([=] { m_label->setText(text); });
}

BwScriptButton::BwScriptButton(BwTurntableControl *host, const QString &text)
    : BwScriptWidget(host), m_button(new QPushButton(translated(text)))
{
    own(m_button);
    // Without autoDefault, focusing the button does not make it a dialog's default, so Enter does
    // not press it.
    m_button->setAutoDefault(false);
    connect(m_button, &QPushButton::clicked, this, &BwScriptButton::clicked);
    connect(m_button, &QPushButton::clicked, this, [this] { call([this] { return m_onClick; }); });
    connect(m_button, &QPushButton::pressed, this, [this] { call([this] { return m_onMouseDown; }); });
    connect(m_button, &QPushButton::released, this, [this] { call([this] { return m_onMouseUp; }); });
}

QWidget *BwScriptButton::getQWidget() const
{
    return m_button;
}

QString BwScriptButton::text() const
{
    return bwOnGuiThread([this] { return m_button->text(); });
}

void BwScriptButton::setText(const QString &text)
{
    bwOnGuiThread([=] { m_button->setText(text); });
}

bool BwScriptButton::isCheckable() const
{
    return bwOnGuiThread([this] { return m_button->isCheckable(); });
}

void BwScriptButton::setCheckable(bool checkable)
{
    bwOnGuiThread([=] { m_button->setCheckable(checkable); });
}

bool BwScriptButton::isChecked() const
{
    return bwOnGuiThread([this] { return m_button->isChecked(); });
}

void BwScriptButton::setChecked(bool checked)
{
    bwOnGuiThread([=] { m_button->setChecked(checked); });
}

bool BwScriptButton::isDown() const
{
    return bwOnGuiThread([this] { return m_button->isDown(); });
}

void BwScriptButton::setDown(bool down)
{
    bwOnGuiThread([=] { m_button->setDown(down); });
}

void BwScriptButton::doClick()
{
    // Emits only the signal: the Qt button is not clicked and onClick is not called.
    emit clicked();
}

BwScriptCheckBox::BwScriptCheckBox(BwTurntableControl *host, const QString &text)
    : BwScriptWidget(host), m_checkBox(new QCheckBox(translated(text)))
{
    own(m_checkBox);
    connect(m_checkBox, &QCheckBox::stateChanged, this, &BwScriptCheckBox::changed);
    // The handler gets the Qt::CheckState number: 0 unchecked, 2 checked.
    connect(m_checkBox, &QCheckBox::stateChanged, this, [this](int state) { call([this] { return m_onChange; }, {state}); });
}

QWidget *BwScriptCheckBox::getQWidget() const
{
    return m_checkBox;
}

QString BwScriptCheckBox::text() const
{
    return bwOnGuiThread([this] { return m_checkBox->text(); });
}

void BwScriptCheckBox::setText(const QString &text)
{
    bwOnGuiThread([=] { m_checkBox->setText(text); });
}

QJSValue BwScriptCheckBox::checked() const
{
    return QJSValue(bwOnGuiThread([this] { return m_checkBox->isChecked(); }));
}

void BwScriptCheckBox::setChecked(const QJSValue &checked)
{
    // Converted on the calling thread with JavaScript truthiness: 1 or "yes" checks the box, 0 or
    // null clears it.
    const bool on = checked.toBool();
    bwOnGuiThread([=] { m_checkBox->setChecked(on); });
}

void BwScriptCheckBox::doChange()
{
    emit changed();
}

BwScriptComboBox::BwScriptComboBox(BwTurntableControl *host)
    : BwScriptWidget(host), m_comboBox(new QComboBox)
{
    own(m_comboBox);
    // The handler gets the new index, -1 once the list is emptied.
    connect(m_comboBox, &QComboBox::currentIndexChanged, this, [this](int index) { call([this] { return m_onChange; }, {index}); });
}

QWidget *BwScriptComboBox::getQWidget() const
{
    return m_comboBox;
}

QVariant BwScriptComboBox::currentValue() const
{
    // No selection gives a null QVariant.
    return bwOnGuiThread([this] { return m_comboBox->currentIndex() < 0 ? QVariant() : m_comboBox->currentData(); });
}

void BwScriptComboBox::addItem(const QString &text, const QVariant &value)
{
    // Texts from scripts are translated; appendItem, which subclasses call directly, keeps the
    // text as given.
    appendItem(translated(text), value);
}

void BwScriptComboBox::appendItem(const QString &text, const QVariant &value)
{
    const QVariant plain = scriptFree(value);
    bwOnGuiThread([=] { m_comboBox->addItem(text, plain); });
}

void BwScriptComboBox::setCurrentValue(const QVariant &value)
{
    const QVariant plain = scriptFree(value);
    bwOnGuiThread([=] {
        // Searching from the end makes the last equal value win; with no match the selection
        // stays.
        for (int i = m_comboBox->count() - 1; i >= 0; --i) {
            if (sameValue(m_comboBox->itemData(i), plain)) {
                m_comboBox->setCurrentIndex(i);
                return;
            }
        }
    });
}

int BwScriptComboBox::currentIndex() const
{
    return bwOnGuiThread([this] { return m_comboBox->currentIndex(); });
}

int BwScriptComboBox::count() const
{
    return bwOnGuiThread([this] { return m_comboBox->count(); });
}

void BwScriptComboBox::setCurrentIndex(int index)
{
    bwOnGuiThread([=] { m_comboBox->setCurrentIndex(index); });
}

BwScriptSpinBox::BwScriptSpinBox(BwTurntableControl *host, int minimum, int maximum)
    : BwScriptWidget(host), m_spinBox(new QSpinBox)
{
    own(m_spinBox);
    m_spinBox->setRange(minimum, maximum);
    // valueChanged also fires when a script sets the value, so onChange runs then too.
    connect(m_spinBox, &QSpinBox::valueChanged, this, [this](int value) { call([this] { return m_onChange; }, {value}); });
}

QWidget *BwScriptSpinBox::getQWidget() const
{
    return m_spinBox;
}

int BwScriptSpinBox::value() const
{
    return bwOnGuiThread([this] { return m_spinBox->value(); });
}

void BwScriptSpinBox::setValue(int value)
{
    bwOnGuiThread([=] { m_spinBox->setValue(value); });
}

QString BwScriptSpinBox::suffix() const
{
    return bwOnGuiThread([this] { return m_spinBox->suffix(); });
}

void BwScriptSpinBox::setSuffix(const QString &suffix)
{
    bwOnGuiThread([=] { m_spinBox->setSuffix(suffix); });
}

BwScriptDoubleSpinBox::BwScriptDoubleSpinBox(BwTurntableControl *host, double minimum, double maximum,
                                             int precision)
    : BwScriptWidget(host), m_spinBox(new QDoubleSpinBox)
{
    own(m_spinBox);
    // Decimals first, because QDoubleSpinBox rounds its range to the current decimals: with
    // precision 3, a minimum of 0.125 would otherwise be rounded to two decimals before the
    // precision applied.
    m_spinBox->setDecimals(precision);
    m_spinBox->setRange(minimum, maximum);
    connect(m_spinBox, &QDoubleSpinBox::valueChanged, this, [this](double value) { call([this] { return m_onChange; }, {value}); });
}

QWidget *BwScriptDoubleSpinBox::getQWidget() const
{
    return m_spinBox;
}

double BwScriptDoubleSpinBox::value() const
{
    return bwOnGuiThread([this] { return m_spinBox->value(); });
}

void BwScriptDoubleSpinBox::setValue(double value)
{
    bwOnGuiThread([=] { m_spinBox->setValue(value); });
}

QString BwScriptDoubleSpinBox::suffix() const
{
    return bwOnGuiThread([this] { return m_spinBox->suffix(); });
}

void BwScriptDoubleSpinBox::setSuffix(const QString &suffix)
{
    bwOnGuiThread([=] { m_spinBox->setSuffix(suffix); });
}
