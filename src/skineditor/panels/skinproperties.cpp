/*
 * Builds the property panel as a column of collapsible headers and bodies, one per group, and
 * shows only the groups that fit the selection. Edit widgets registered through watchWidget have
 * their change signal linked to slotPropertyModified and are listed so blockAllSignals can silence
 * them together. slotUpdateProperties refills the clone id combos, hands a single selected element
 * to the action and modifier tables and ANDs the selected elements' kind masks. Only when that key
 * changes does applyMask toggle groups and rows, and updateDataToUI runs after. The tables' edit
 * signals leave unchanged as the panel's own signals.
 */
#include "skineditor/panels/skinproperties.h"

#include "foundation/widgets/bwanchorwidget.h"
#include "foundation/widgets/bwcolorbutton.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementcontainer.h"
#include "skin/skinelementexternal.h"
#include "skin/skinelementhotspot.h"
#include "skin/skinelementmarker.h"
#include "skin/skinelementsvg.h"
#include "skin/skinelementswf.h"
#include "skin/skinelementtext.h"
#include "skineditor/panels/actionstable.h"
#include "skineditor/panels/collapseheader.h"
#include "skineditor/panels/imagelabel.h"
#include "skineditor/panels/modifierstable.h"
#include "skineditor/panels/panellayout.h"
#include "skineditor/skinmodel2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QQueue>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Lies above every group bit and above the 24 bits selectionMask starts from, so adding it never
// overlaps a real mask. It separates nothing selected from a selection whose kinds share no bit,
// since both give a mask of 0.
constexpr int noElementBit = 1 << 30;

// Group bits: a group shows when the mask has any of them.
const int groupBits[SkinProperties::GroupCount] = {
    0,                      // Canvas: no element and no sound
    0,                      // Margins
    0x7,                    // Position
    0x38,                   // Appearance
    0x40,                   // Container
    0x300,                  // Rectangle
    0x400,                  // Text
    0x7800,                 // Image
    0x200000,               // SVG Image
    0x18000,                // SWF File
    0x20000,                // External Image
    0x40000,                // Hotspot Template
    0x80000,                // Node Marker
    0x80,                   // Advanced
    0x100000,               // Sound
    0,                      // Actions: one element
    0,                      // Modifiers
};

void setWidgetsVisible(const QList<QWidget *> &widgets, bool visible)
{
    for (QWidget *widget : widgets)
        widget->setVisible(visible);
}

} // namespace

SkinProperties::SkinProperties(SkinModel2 *model, QWidget *window)
    : SkinPropertyPanel(model, window)
    , m_window(window)
    , m_lastPath(QSettings().value(QStringLiteral("general/lastpath")).toString())
{
    // Titles are read by group index, so they must stay in the order of the group enumeration.
    const QStringList titles{tr("Canvas"),         tr("Margins"),        tr("Position"),    tr("Appearance"),
                             tr("Container"),      tr("Rectangle"),      tr("Text"),        tr("Image"),
                             tr("SVG Image"),      tr("SWF File"),       tr("External Image"),
                             tr("Hotspot Template"), tr("Node Marker"),  tr("Advanced"),    tr("Sound"),
                             tr("Actions"),        tr("Modifiers")};
    m_column = new QVBoxLayout;
    for (int g = 0; g < GroupCount; ++g) {
        auto *body = new QWidget(this);
        // Groups before Actions get a grid, stored in m_grids at the same index as the group; the
        // table groups get a margin-free box for their table.
        if (g < GroupActions) {
            auto *grid = new QGridLayout(body);
            // A fixed-size grid keeps its body at the size hint; the Position, Text and External
            // Image grids are left free to resize.
            const bool fixed = g != GroupPosition && g != GroupText && g != GroupExternal;
            if (fixed)
                grid->setSizeConstraint(QLayout::SetFixedSize);
            // An 80-pixel first column lines up the labels of the groups below each other.
            if (g != GroupCanvas && g != GroupMargins)
                grid->setColumnMinimumWidth(0, 80);
            m_grids.append(grid);
        } else {
            auto *box = new QVBoxLayout(body);
            box->setContentsMargins(0, 0, 0, 0);
        }
        m_bodies.append(body);
        auto *header = new CollapseHeader(titles.at(g), body, this);
        // The Sound header joins no solo or open-all handling and is left out of m_headerList. It
        // still goes into m_headers, so indices match the groups.
        if (g != GroupSound) {
            connect(header, &CollapseHeader::toggled, this, &SkinProperties::slotPropertiesHeaderToggled);
            connect(header, &CollapseHeader::toggleSoloMode, this, &SkinProperties::slotEmitToggleSoloMode);
            connect(header, &CollapseHeader::toggleAllOpen, this, &SkinProperties::slotToggleAllOpen);
            connect(this, &SkinProperties::signalToggleSoloMode, header, &CollapseHeader::setSoloMode);
            m_headerList.append(header);
        }
        m_headers.append(header);
        m_column->addWidget(header);
        m_column->addWidget(body);
    }
    m_column->addStretch(1);

    buildGeneralGroups();
    buildKindGroups();
    buildFields();
    connectTables();

    m_canvasWidth->setValue(m_model->windowWidth());
    m_canvasHeight->setValue(m_model->windowHeight());
    m_canvasGrid->setValue(m_model->grid);
    m_marginTop->setValue(m_model->margintop);
    m_marginLeft->setValue(m_model->marginleft);
    m_marginRight->setValue(m_model->marginright);
    m_marginBottom->setValue(m_model->marginbottom);

    setLayout(m_column);
    // At start only Canvas and Margins are visible; Canvas, Margins, Position and the groups from
    // Sound on start open.
    for (int g = 0; g < GroupCount; ++g) {
        const bool shown = g == GroupCanvas || g == GroupMargins;
        const bool open = g == GroupCanvas || g == GroupMargins || g == GroupPosition || g >= GroupSound;
        m_headers.at(g)->setIsOpen(open, true);
        m_headers.at(g)->setVisible(shown);
    }
    // m_mask is set to the key of an empty selection and the mask is applied directly, so the
    // first update with nothing selected finds the key unchanged and skips applyMask.
    m_mask = noElementBit;
    applyMask(0, true);
    readSettings();
}

SkinPropertyPanel *SkinProperties::create(SkinModel2 *model, QWidget *window)
{
    return new SkinProperties(model, window);
}

SkinProperties::~SkinProperties()
{
    writeSettings();
}

// Names the widget, registers it for blockAllSignals and links its change signal to
// slotPropertyModified. A line edit reports only textEdited, which typing sends but setText does
// not, while a text edit's textChanged also fires on programmatic changes. A widget of any other
// type is registered without a connection.
void SkinProperties::watchWidget(QWidget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    m_valueWidgets.append(widget);
    if (auto *box = qobject_cast<QSpinBox *>(widget))
        connect(box, &QSpinBox::valueChanged, this, &SkinProperties::slotPropertyModified);
    else if (auto *box = qobject_cast<QDoubleSpinBox *>(widget))
        connect(box, &QDoubleSpinBox::valueChanged, this, &SkinProperties::slotPropertyModified);
    else if (auto *box = qobject_cast<QCheckBox *>(widget))
        connect(box, &QCheckBox::stateChanged, this, &SkinProperties::slotPropertyModified);
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        connect(edit, &QLineEdit::textEdited, this, &SkinProperties::slotPropertyModified);
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        connect(combo, &QComboBox::currentIndexChanged, this, &SkinProperties::slotPropertyModified);
    else if (auto *button = qobject_cast<BwColorButton *>(widget))
        connect(button, &BwColorButton::signalColorChanged, this, &SkinProperties::slotPropertyModified);
    else if (auto *anchor = qobject_cast<BwAnchorWidget *>(widget))
        connect(anchor, &BwAnchorWidget::idChanged, this, &SkinProperties::slotPropertyModified);
    else if (auto *edit = qobject_cast<QTextEdit *>(widget))
        connect(edit, &QTextEdit::textChanged, this, &SkinProperties::slotPropertyModified);
    // Picture labels only show pictures: picture edits are sent by their buttons.
}

// Builds a spin box with the given range and step and hands it to watch under the given name;
// doubleSpin and check do the same for their widgets.
QSpinBox *SkinProperties::spin(int min, int max, int step, const char *name)
{
    auto *box = new QSpinBox(this);
    box->setRange(min, max);
    box->setSingleStep(step);
    return watch(box, name);
}

QDoubleSpinBox *SkinProperties::doubleSpin(double min, double max, int decimals, double step, const char *name)
{
    auto *box = new QDoubleSpinBox(this);
    box->setDecimals(decimals);
    box->setRange(min, max);
    box->setSingleStep(step);
    return watch(box, name);
}

QCheckBox *SkinProperties::check(const QString &text, const char *name)
{
    return watch(new QCheckBox(text, this), name);
}

void SkinProperties::buildGeneralGroups()
{
    QGridLayout *grid = m_grids.at(GroupCanvas);
    grid->setHorizontalSpacing(15);
    addLabel(grid, 0, 0, tr("Width:"));
    m_canvasWidth = spin(0, 2000, 10, "canvasWidth");
    grid->addWidget(m_canvasWidth, 0, 1);
    addLabel(grid, 0, 2, tr("Height:"));
    m_canvasHeight = spin(0, 2000, 10, "canvasHeight");
    grid->addWidget(m_canvasHeight, 0, 3);
    addLabel(grid, 1, 0, tr("Grid:"));
    m_canvasGrid = spin(1, 99, 1, "canvasGrid");
    grid->addWidget(m_canvasGrid, 1, 1);

    // The margins stand as on the canvas, which is left to right in every
    // language.
    m_bodies.at(GroupMargins)->setLayoutDirection(Qt::LeftToRight);
    // The margin boxes form a cross: Top and Bottom in column 1, Left in column 0 beside its
    // label, Right in column 2. The Top, Bottom and Right labels sit in stretch-first boxes, so
    // each hugs the box to its right.
    grid = m_grids.at(GroupMargins);
    addRowBox(grid, 0, 0, 1, {new QLabel(tr("Top:"))}, true);
    m_marginTop = spin(0, 9999, 10, "marginTop");
    grid->addWidget(m_marginTop, 0, 1);
    m_marginLeft = spin(0, 9999, 10, "marginLeft");
    addRowBox(grid, 1, 0, 1, {new QLabel(tr("Left:")), m_marginLeft});
    addRowBox(grid, 1, 1, 1, {new QLabel(tr("Right:"))}, true);
    m_marginRight = spin(0, 9999, 10, "marginRight");
    grid->addWidget(m_marginRight, 1, 2);
    addRowBox(grid, 2, 0, 1, {new QLabel(tr("Bottom:"))}, true);
    m_marginBottom = spin(0, 9999, 10, "marginBottom");
    grid->addWidget(m_marginBottom, 2, 1);

    grid = m_grids.at(GroupPosition);
    grid->setColumnStretch(4, 10);
    addLabel(grid, 0, 0, tr("ID:"));
    m_id = watch(new QLineEdit(this), "id");
    m_idWarning = new QLabel(this);
    // The warning icon is scaled to 18 by 18 to sit beside the line edit, and it starts hidden.
    m_idWarning->setPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/images/warning.png"))
                                                  .scaled(18, 18, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    m_idWarning->setToolTip(tr("This ID is already assigned to another element!"));
    m_idWarning->hide();
    auto *idBox = new QWidget;
    auto *idLayout = new QHBoxLayout(idBox);
    idLayout->setContentsMargins(0, 0, 0, 0);
    idLayout->addWidget(m_id);
    idLayout->addWidget(m_idWarning);
    grid->addWidget(idBox, 0, 1, 1, 4);
    addLabel(grid, 1, 0, tr("Position:"));
    addLabel(grid, 1, 1, tr("x:"));
    m_x = spin(-10000, 10000, 1, "x");
    grid->addWidget(m_x, 1, 2);
    m_anchor = watch(new BwAnchorWidget(this), "anchor");
    addRowBox(grid, 1, 3, 1, {new QLabel(tr("Anchor:")), m_anchor});
    addLabel(grid, 2, 1, tr("y:"));
    m_y = spin(-10000, 10000, 1, "y");
    grid->addWidget(m_y, 2, 2);
    m_width = spin(1, 10000, 1, "width");
    m_height = spin(1, 10000, 1, "height");
    // The size labels and boxes are kept in m_sizeRows so applyMask can show or hide them
    // together.
    m_sizeRows = {addLabel(grid, 3, 0, tr("Size:")), addLabel(grid, 3, 1, tr("Width:")), m_width,
                  addLabel(grid, 4, 1, tr("Height:")), m_height};
    grid->addWidget(m_width, 3, 2);
    grid->addWidget(m_height, 4, 2);

    grid = m_grids.at(GroupAppearance);
    addLabel(grid, 0, 0, tr("Scaling:"));
    addLabel(grid, 0, 1, tr("x:"));
    m_scaleX = doubleSpin(-100, 100, 2, 0.1, "scaleX");
    grid->addWidget(m_scaleX, 0, 2);
    m_center = watch(new BwAnchorWidget(this), "center");
    addRowBox(grid, 0, 3, 10, {new QLabel(tr("Center:")), m_center});
    addLabel(grid, 1, 1, tr("y:"));
    m_scaleY = doubleSpin(-100, 100, 2, 0.1, "scaleY");
    grid->addWidget(m_scaleY, 1, 2);
    addLabel(grid, 2, 0, tr("Angle:"));
    m_angle = doubleSpin(-360, 360, 1, 5, "angle");
    grid->addWidget(m_angle, 2, 2);
    addLabel(grid, 3, 0, tr("Visible:"));
    m_visible = check(QString(), "visible");
    grid->addWidget(m_visible, 3, 2);
    addLabel(grid, 4, 0, tr("Alpha:"));
    m_alpha = doubleSpin(0, 1, 3, 0.1, "alpha");
    grid->addWidget(m_alpha, 4, 2);
    addLabel(grid, 5, 0, tr("Hand Cursor:"));
    m_handCursor = check(QString(), "handCursor");
    grid->addWidget(m_handCursor, 5, 2);

    grid = m_grids.at(GroupAdvanced);
    addLabel(grid, 0, 0, tr("Hotspot Proxy ID:"));
    m_hotspotProxy = watch(new QLineEdit(this), "hotspotProxy");
    grid->addWidget(m_hotspotProxy, 0, 2, 1, 10);
    addLabel(grid, 1, 0, tr("Limit Output:"));
    m_notInFlash = check(tr("Do not use in Flash"), "notInFlash");
    grid->addWidget(m_notInFlash, 1, 2);
    m_notInHtml5 = check(tr("Do not use in HTML5"), "notInHtml5");
    grid->addWidget(m_notInHtml5, 2, 2);

    grid = m_grids.at(GroupSound);
    addLabel(grid, 0, 0, tr("ID:"));
    m_soundId = watch(new QLineEdit(this), "soundId");
    addRowBox(grid, 0, 1, 10, {m_soundId});
    addLabel(grid, 1, 0, tr("Level:"));
    m_soundLevel = doubleSpin(0, 1, 3, 0.1, "soundLevel");
    addRowBox(grid, 1, 1, 10, {m_soundLevel});
    addLabel(grid, 2, 0, tr("Loop:"));
    m_soundLoop = spin(0, 1000, 1, "soundLoop");
    addRowBox(grid, 2, 1, 10, {m_soundLoop});
    addLabel(grid, 3, 0, tr("Download:"));
    m_soundFirstFrame = check(tr("Export to first frame"), "soundFirstFrame");
    addRowBox(grid, 3, 1, 10, {m_soundFirstFrame});
}

void SkinProperties::connectTables()
{
    // Both tables get the window as parent; adding them to a group body's layout reparents them
    // into that body.
    m_actionsTable = new ActionsTable(m_model, m_window);
    m_modifiersTable = new ModifiersTable(m_model, m_window);
    m_bodies.at(GroupActions)->layout()->addWidget(m_actionsTable);
    m_bodies.at(GroupModifiers)->layout()->addWidget(m_modifiersTable);

    connect(m_actionsTable, &ActionsTable::signalCreateAction, this, &SkinProperties::signalCreateAction);
    connect(m_actionsTable, &ActionsTable::signalModifyAction, this, &SkinProperties::signalModifyAction);
    connect(m_actionsTable, &ActionsTable::signalRearrangeAction, this, &SkinProperties::signalRearrangeAction);
    connect(m_actionsTable, &ActionsTable::signalDeleteAction, this, &SkinProperties::signalDeleteAction);
    connect(m_modifiersTable, &ModifiersTable::signalCreateModifier, this, &SkinProperties::signalCreateModifier);
    connect(m_modifiersTable, &ModifiersTable::signalModifyModifier, this, &SkinProperties::signalModifyModifier);
    connect(m_modifiersTable, &ModifiersTable::signalRearrangeModifier, this,
            &SkinProperties::signalRearrangeModifier);
    connect(m_modifiersTable, &ModifiersTable::signalDeleteModifier, this, &SkinProperties::signalDeleteModifier);
    // Cast to the common base so the brace list has one element type, then wire the signals both
    // tables share; each table also refreshes on every model change.
    for (EditTable *table : {static_cast<EditTable *>(m_actionsTable), static_cast<EditTable *>(m_modifiersTable)}) {
        connect(table, &EditTable::signalCutCopy, this, &SkinProperties::signalCutCopy);
        connect(table, &EditTable::signalPaste, this, &SkinProperties::signalPaste);
        connect(table, &EditTable::signalDeleteActionsModifiers, this, &SkinProperties::signalDeleteActionsModifiers);
        connect(table, &EditTable::signalTargetHighlightChanged, this, &SkinProperties::signalTargetHighlightChanged);
        connect(m_model, &SkinModel2::changed, table, &EditTable::slotUpdateEditTable);
    }
}

// The first cast that succeeds decides, so a kind listed early wins over a later one for the same
// object. The masks combine group bits: a container's 0xFF holds Position 0x7, Appearance 0x38,
// Container 0x40 and Advanced 0x80, while a text's 0x7BF swaps Container for Rectangle and Text.
int SkinProperties::getPropertiesForElement(SkinElement *element)
{
    if (!element)
        return 0;
    if (dynamic_cast<SkinElementContainer *>(element))
        return 0xFF;
    if (dynamic_cast<SkinElementText *>(element))
        return 0x7BF;
    if (dynamic_cast<SkinElementRectangle *>(element))
        return 0x3BF;
    if (dynamic_cast<SkinElementButton *>(element))
        return 0x78BB;
    if (dynamic_cast<SkinElementImage *>(element))
        return 0x68BB;
    if (dynamic_cast<SkinElementSvg *>(element))
        return 0x2000BF;
    if (dynamic_cast<SkinElementSwf *>(element))
        return 0x180BF;
    if (dynamic_cast<SkinElementExternal *>(element))
        return 0x200BF;
    if (dynamic_cast<SkinElementHotspot *>(element))
        return 0x400BB;
    if (dynamic_cast<SkinElementMarker *>(element))
        return 0x800BB;
    return 0;
}

int SkinProperties::selectionMask() const
{
    // With nothing selected, an active sound's mask applies; otherwise the mask is 0.
    if (m_model->selection().isEmpty())
        return m_model->activeSound() ? getPropertiesForSound() : 0;
    // Starts with all 24 low bits and keeps only the bits every selected element has: a container
    // with a text gives 0xFF & 0x7BF = 0xBF, so only Position, Appearance and Advanced show.
    int mask = 0xFFFFFF;
    for (SkinElement *element : m_model->selection())
        mask &= getPropertiesForElement(element);
    return mask;
}

void SkinProperties::blockAllSignals(bool block)
{
    for (QWidget *widget : std::as_const(m_valueWidgets))
        widget->blockSignals(block);
    // The quality slider is blocked too, though it is not in m_valueWidgets.
    m_qualitySlider->blockSignals(block);
}

QList<SkinElementAction *> SkinProperties::getSelectedActions() const
{
    return m_actionsTable->getSelectedActions();
}

QList<SkinElementModifier *> SkinProperties::getSelectedModifiers() const
{
    return m_modifiersTable->getSelectedModifiers();
}

// Walks the element tree breadth first from the root, collecting every id except the root's and
// the markers', sorted case-sensitively.
void SkinProperties::fillCloneIds()
{
    QStringList ids;
    QQueue<SkinElement *> queue;
    queue.enqueue(m_model->root);
    while (!queue.isEmpty()) {
        SkinElement *element = queue.dequeue();
        if (element != m_model->root && !dynamic_cast<SkinElementMarker *>(element))
            ids.append(element->id);
        for (SkinElement *child : std::as_const(element->children))
            queue.enqueue(child);
    }
    ids.sort(Qt::CaseSensitive);
    for (QComboBox *combo : {m_normalCloneId, m_activeCloneId}) {
        // Signals are blocked while each combo is cleared and refilled, and its typed text is
        // restored afterwards, so the refill is not reported as an edit.
        const QSignalBlocker blocker(combo);
        const QString text = combo->currentText();
        combo->clear();
        combo->addItems(ids);
        combo->setEditText(text);
    }
}

void SkinProperties::slotUpdateProperties()
{
    fillCloneIds();
    const QList<SkinElement *> &selection = m_model->selection();
    const bool noElement = selection.isEmpty();
    const int mask = selectionMask();

    // Only a single selected element feeds the tables. Otherwise they get null, which zeroes their
    // rows, and their headers hide.
    const bool one = selection.size() == 1;
    m_actionsTable->setElement(one ? selection.first() : nullptr);
    m_modifiersTable->setElement(one ? selection.first() : nullptr);
    m_headers.at(GroupActions)->setVisible(one);
    m_headers.at(GroupModifiers)->setVisible(one);

    // Selecting a second image after one image gives the same key, 0x68BB, so no group is toggled.
    const int key = mask | (noElement ? noElementBit : 0);
    if (key != m_mask) {
        m_mask = key;
        applyMask(mask, noElement);
    }
    // adjustSize follows the visibility changes so the panel fits the groups now shown; the values
    // are loaded last.
    adjustSize();
    updateDataToUI();
}

void SkinProperties::applyMask(int mask, bool noElement)
{
    for (int g = 0; g < GroupActions; ++g) {
        // Canvas and Margins show only when nothing is selected and the mask is 0. Every other
        // group shows when the mask shares a bit with its groupBits entry: a button's 0x78BB meets
        // the Image bits 0x7800 but not Rectangle's 0x300. Actions and Modifiers are outside this
        // loop.
        const bool shown = g == GroupCanvas || g == GroupMargins ? noElement && mask == 0 : (mask & groupBits[g]) != 0;
        m_headers.at(g)->setVisible(shown);
    }
    // Size rows need bit 0x4, which the container, text, rectangle, SVG, SWF and external masks
    // have and the button, image, hotspot and marker masks lack.
    setWidgetsVisible(m_sizeRows, mask & 0x4);
    const bool button = mask & 0x1000;
    setWidgetsVisible(m_buttonRows, button);
    // Convert-to-button shows for bit 0x800 without 0x1000: an image's 0x68BB has only 0x800,
    // while a button's 0x78BB has both bits.
    m_convertToButton->setVisible((mask & 0x800) && !button);
    m_imageLabel->setText(button ? tr("Normal:") : tr("Image:"));
}
