/*
 * Builds the Viewing Parameters dialog, with control options and a default start view next to a
 * BwObjectPreview of the project. The control widgets and default spin boxes are handed to
 * BwDialog's helpers together with the project's control object and a property name. The check
 * boxes and the type combo are also copied straight into the preview, so it reacts as they are
 * edited. The preview's moved signal refreshes the Current column, while Set, Go To and Reset move
 * positions between the preview and the spin boxes. accept asks whether to keep a current view
 * that differs from the default.
 */
#include "dialogs/project/dialogobjectviewingparameter.h"

#include "dialogs/project/bwobjectpreview.h"
#include "foundation/widgets/appprompts.h"
#include "project/bwobjectproject.h"
#include "project/objectconfigmaps.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *toolButton(const QString &text, const QString &toolTip)
{
    auto *button = new QToolButton;
    button->setText(text);
    button->setToolTip(toolTip);
    return button;
}

} // namespace

DialogObjectViewingParameter::DialogObjectViewingParameter(BwObjectProject *project, QWidget *parent)
    : BwDialog(parent)
    , m_project(project)
{
    SfgConfigObjectControl *control = project->config->control;
    qDebug() << "create boxes";

    auto *controlGroup = new QGroupBox(tr("Control"));
    auto *controlGrid = new QGridLayout(controlGroup);
    m_typeCombo = new QComboBox;
    // Only these three control types are offered. Each item's data is the type number, and its
    // text comes from objectControlTypeName.
    for (const int type : {int(ObjectControlGrabber), int(ObjectControlAbsolute), int(ObjectControlJoystick)})
        m_typeCombo->addItem(objectControlTypeName.value(type), type);
    addWidget(controlGrid, tr("Type:"), m_typeCombo, control, "controlType");
    m_wrapHorizontal = addCheckBox(controlGrid, tr("Horizontal:"), tr("wrap"), control, "wrapHorizontal");
    m_reverseHorizontal = addCheckBox(controlGrid, QString(), tr("reverse"), control, "reverseHorizontal");
    m_wrapVertical = addCheckBox(controlGrid, tr("Vertical:"), tr("wrap"), control, "wrapVertical");
    m_reverseVertical = addCheckBox(controlGrid, QString(), tr("reverse"), control, "reverseVertical");
    m_swap = addCheckBox(controlGrid, tr("Swap:"), tr("horizontal/vertical"), control, "swapVerticalHorizontal");
    controlGrid->setColumnStretch(2, 1);

    auto *viewGroup = new QGroupBox(tr("Default View"));
    auto *viewGrid = new QGridLayout(viewGroup);
    viewGrid->addWidget(new QLabel(tr("Default")), 0, 1, Qt::AlignHCenter);
    viewGrid->addWidget(new QLabel(tr("Current")), 0, 2, Qt::AlignHCenter);
    // Adds one default-view row: a spin box from 0 to count-1 (for example 0..35 for 36 columns),
    // plus a label for the preview's current value, which is returned through current.
    const auto addViewRow = [&](const QString &label, int count, const QByteArray &property, QLabel **current) {
        const int row = viewGrid->rowCount();
        viewGrid->addWidget(new QLabel(label), row, 0);
        auto *spin = new QSpinBox;
        spin->setRange(0, count - 1);
        viewGrid->addWidget(spin, row, 1);
        registerUpdateWidget(spin, control, property);
        *current = new QLabel;
        (*current)->setObjectName(QStringLiteral("current") + QString::fromLatin1(property));
        viewGrid->addWidget(*current, row, 2, Qt::AlignRight);
        return spin;
    };
    m_columnSpin = addViewRow(tr("Column:"), project->columns, "startColumn", &m_columnLabel);
    m_rowSpin = addViewRow(tr("Row:"), project->rows, "startRow", &m_rowLabel);
    // A state row exists only with two or more states. Otherwise m_stateSpin and m_stateLabel are
    // not set here, and the slots below test them before use.
    if (project->states >= 2)
        m_stateSpin = addViewRow(tr("State:"), project->states, "startState", &m_stateLabel);
    const int buttonRow = viewGrid->rowCount();
    QToolButton *resetButton = toolButton(tr("Reset"), tr("Reset default view"));
    QToolButton *gotoButton = toolButton(tr("Go To"), tr("Go to default view"));
    QToolButton *setButton = toolButton(tr("Set"), tr("Apply current view as default view"));
    viewGrid->addWidget(resetButton, buttonRow, 0, Qt::AlignRight);
    viewGrid->addWidget(gotoButton, buttonRow, 1, Qt::AlignRight);
    viewGrid->addWidget(setButton, buttonRow, 2, Qt::AlignRight);
    viewGrid->setColumnStretch(3, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);

    qDebug() << "wire main window";
    auto *settingsBox = new QVBoxLayout;
    settingsBox->addWidget(viewGroup);
    settingsBox->addWidget(controlGroup);
    settingsBox->addStretch();
    m_preview = new BwObjectPreview(project, this);
    // The preview is a fixed square of the project's thumbnail size.
    m_preview->setFixedSize(project->thumbnailSize, project->thumbnailSize);
    auto *top = new QHBoxLayout;
    top->addLayout(settingsBox);
    top->addWidget(m_preview);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addStretch();
    layout->addWidget(buttons);
    // Moving the view in the preview emits moved, which refreshes the Current column.
    connect(m_preview, &BwObjectPreview::moved, this, &DialogObjectViewingParameter::updateDefault);
    setWindowTitle(tr("Viewing Parameters"));

    connect(m_typeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DialogObjectViewingParameter::updateObjectPreviewControl);
    for (QCheckBox *check : {m_wrapHorizontal, m_reverseHorizontal, m_wrapVertical, m_reverseVertical, m_swap})
        connect(check, &QCheckBox::toggled, this, &DialogObjectViewingParameter::updateObjectPreviewControl);
    connect(setButton, &QToolButton::clicked, this, &DialogObjectViewingParameter::copyStart);
    connect(gotoButton, &QToolButton::clicked, this, &DialogObjectViewingParameter::gotoStart);
    connect(resetButton, &QToolButton::clicked, this, &DialogObjectViewingParameter::resetStart);
    connect(buttons, &QDialogButtonBox::accepted, this, &DialogObjectViewingParameter::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DialogObjectViewingParameter::reject);

    qDebug() << "update controls";
    // The order matters. The widgets are loaded from the configuration first, then the preview
    // takes the control options, and then it jumps to the loaded default view.
    updateDataToUI();
    qDebug() << "update preview";
    updateObjectPreviewControl();
    qDebug() << "goto start";
    gotoStart();
    qDebug() << "update default";
    updateDefault();
}

void DialogObjectViewingParameter::updateObjectPreviewControl()
{
    // Index -1 means no item is selected, and the preview's control type is then left as it was.
    if (m_typeCombo->currentIndex() >= 0)
        m_preview->controlType = m_typeCombo->currentData().toInt();
    m_preview->wrapHorizontal = m_wrapHorizontal->isChecked();
    m_preview->reverseHorizontal = m_reverseHorizontal->isChecked();
    m_preview->wrapVertical = m_wrapVertical->isChecked();
    m_preview->reverseVertical = m_reverseVertical->isChecked();
    m_preview->swapVerticalHorizontal = m_swap->isChecked();
}

void DialogObjectViewingParameter::updateDefault()
{
    // Despite its name, this shows the preview's current position, not the stored default. %L1
    // formats each number with the locale's digit grouping.
    m_columnLabel->setText(QStringLiteral("%L1").arg(m_preview->currentColumn));
    m_rowLabel->setText(QStringLiteral("%L1").arg(m_preview->currentRow));
    if (m_stateLabel)
        m_stateLabel->setText(QStringLiteral("%L1").arg(m_preview->currentState));
}

// The Set button copies the preview's current position into the default spin boxes. Those spin
// boxes are read back only by updateUIToData in accept.
void DialogObjectViewingParameter::copyStart()
{
    m_columnSpin->setValue(m_preview->currentColumn);
    m_rowSpin->setValue(m_preview->currentRow);
    if (m_stateSpin)
        m_stateSpin->setValue(m_preview->currentState);
}

// The Go To button moves the preview to the default held in the spin boxes, then repaints it and
// refreshes the Current column.
void DialogObjectViewingParameter::gotoStart()
{
    m_preview->currentColumn = m_columnSpin->value();
    m_preview->currentRow = m_rowSpin->value();
    if (m_stateSpin)
        m_preview->currentState = m_stateSpin->value();
    m_preview->update();
    updateDefault();
}

void DialogObjectViewingParameter::resetStart()
{
    // The preview's state is zeroed even when there is no state row.
    m_preview->currentColumn = 0;
    m_preview->currentRow = 0;
    m_preview->currentState = 0;
    m_columnSpin->setValue(0);
    m_rowSpin->setValue(0);
    if (m_stateSpin)
        m_stateSpin->setValue(0);
    m_preview->update();
    updateDefault();
}

void DialogObjectViewingParameter::accept()
{
    // The state is compared only when a state spin box exists.
    const bool same = m_columnSpin->value() == m_preview->currentColumn && m_rowSpin->value() == m_preview->currentRow
        && (!m_stateSpin || m_stateSpin->value() == m_preview->currentState);
    if (!same) {
        // When the preview stands away from the default, the user may take its position as the new
        // default. Yes copies it into the spin boxes before they are written, and No keeps the
        // spin boxes as they are.
        const QMessageBox::StandardButton answer = appPrompts().message(
            this, QMessageBox::Question, tr("Default view"),
            tr("Do you want to save the current view as the default view for the object movie?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer == QMessageBox::Yes)
            copyStart();
    }
    updateUIToData();
    BwDialog::accept();
}
