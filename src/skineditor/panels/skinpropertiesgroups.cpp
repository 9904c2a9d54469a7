/*
 * Builds the input widgets for the property groups that each apply to one element kind, filling
 * the grid layouts already held in m_grids row by row with labels, checks, spin boxes, combos,
 * color buttons and image rows. Each input is built through check, spin, doubleSpin or watch under
 * a string name. pictureRow is the shared builder for image rows in the Image and SVG groups: it
 * makes a preview label and a Change button, and optionally a Remove button, then wires them to
 * changeImage and clearImage and appends the row to m_pictureRows. buildKindGroups reads m_grids
 * by group index, so those grids must exist before it runs.
 */
#include "skineditor/panels/skinproperties.h"

#include "foundation/widgets/bwcolorbutton.h"
#include "skineditor/panels/imagelabel.h"
#include "skineditor/panels/panellayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>

// The fields of the groups that apply to one element kind each.

SkinProperties::PictureRow SkinProperties::pictureRow(QGridLayout *grid, int row, const QString &label, Look look,
                                                      bool svg, bool removable, QLabel **rowLabel, QWidget **rowBox)
{
    // Name table indexed as [svg][look]: the bool svg picks row 0 or 1 and the look value picks
    // the column, so svg true with the look at index 1 gives "svgImageOver".
    static const char *const names[2][LookCount] = {{"image", "imageOver", "imageActive"},
                                                    {"svgImage", "svgImageOver", "svgImageActive"}};
    PictureRow picture;
    picture.look = look;
    picture.svg = svg;
    picture.label = watch(new ImageLabel(this), names[svg][look]);
    picture.change = new QToolButton(this);
    picture.change->setText(tr("Change..."));
    connect(picture.change, &QToolButton::clicked, this, &SkinProperties::changeImage);
    QList<QWidget *> widgets{picture.label, picture.change};
    // Only removable rows get a Remove button; both callers pass false for the normal look, so the
    // normal image can be changed but never cleared from here.
    if (removable) {
        picture.remove = new QToolButton(this);
        picture.remove->setText(tr("Remove"));
        connect(picture.remove, &QToolButton::clicked, this, &SkinProperties::clearImage);
        widgets << picture.remove;
    }
    QLabel *text = addLabel(grid, row, 0, label);
    QWidget *box = addRowBox(grid, row, 1, removable ? 10 : 3, widgets);
    // Both out-parameters are optional: a null pointer skips the hand-back, while the Image group
    // passes addresses to collect the rows it shows and hides as a set.
    if (rowLabel)
        *rowLabel = text;
    if (rowBox)
        *rowBox = box;
    // The row is both appended to m_pictureRows and returned by value, so callers may ignore the
    // return value without losing the row.
    m_pictureRows.append(picture);
    return picture;
}

void SkinProperties::buildKindGroups()
{
    // The Container group holds only the masking toggle.
    QGridLayout *grid = m_grids.at(GroupContainer);
    addLabel(grid, 0, 0, tr("Masking:"));
    m_masking = check(tr("Enabled"), "masking");
    addRowBox(grid, 0, 1, 10, {m_masking});

    grid = m_grids.at(GroupRectangle);
    addLabel(grid, 0, 0, tr("Background:"));
    addLabel(grid, 0, 1, tr("Enabled:"));
    m_backgroundEnabled = check(QString(), "backgroundEnabled");
    // Toggling the background check goes to slotBackgroundEnabled; the color label and button are
    // kept in members, unlike most labels here.
    connect(m_backgroundEnabled, &QCheckBox::stateChanged, this, &SkinProperties::slotBackgroundEnabled);
    grid->addWidget(m_backgroundEnabled, 0, 2);
    m_backgroundColorLabel = addLabel(grid, 1, 1, tr("Color:"));
    m_backgroundColor = watch(new BwColorButton, "backgroundColor");
    grid->addWidget(m_backgroundColor, 1, 2);
    addLabel(grid, 2, 0, tr("Border:"));
    addLabel(grid, 2, 1, tr("Width:"));
    // Border width runs from 0 to 20 in steps of 1, and each change reaches slotRectangleBorder;
    // the radius and color labels are kept in members as well.
    m_borderWidth = spin(0, 20, 1, "borderWidth");
    connect(m_borderWidth, &QSpinBox::valueChanged, this, &SkinProperties::slotRectangleBorder);
    grid->addWidget(m_borderWidth, 2, 2);
    m_borderRadiusLabel = addLabel(grid, 3, 1, tr("Radius:"));
    m_borderRadius = spin(0, 999, 1, "borderRadius");
    grid->addWidget(m_borderRadius, 3, 2);
    m_borderColorLabel = addLabel(grid, 4, 1, tr("Color:"));
    m_borderColor = watch(new BwColorButton, "borderColor");
    grid->addWidget(m_borderColor, 4, 2);

    grid = m_grids.at(GroupText);
    // Top alignment keeps the label level with the first line of the multi-line edit rather than
    // its middle.
    addLabel(grid, 0, 0, tr("Text:"))->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text = watch(new QTextEdit(this), "text");
    // Plain text only, so pasted formatting is dropped.
    m_text->setAcceptRichText(false);
    // The edit is held to a fixed 35 pixels; the expand button below it calls expandTextEdit on
    // press, that is on mouse-down rather than on release.
    m_text->setFixedHeight(35);
    m_text->setMinimumWidth(100);
    grid->addWidget(m_text, 0, 1, 1, 2);
    auto *expand = new QToolButton(this);
    expand->setObjectName(QStringLiteral("expandText"));
    expand->setIcon(QIcon(QStringLiteral(":/images/actions/expand.png")));
    connect(expand, &QToolButton::pressed, this, &SkinProperties::expandTextEdit);
    addRowBox(grid, 1, 2, 1, {expand}, true);
    addLabel(grid, 2, 0, tr("Color:"));
    m_textColor = watch(new BwColorButton, "textColor");
    m_textColor->setUseAlpha(false);
    grid->addWidget(m_textColor, 2, 1);
    addLabel(grid, 3, 0, tr("Align:"));
    m_textAlign = watch(new QComboBox(this), "textAlign");
    // Each item's data is its index, so Left stores 0 and Justify stores 3; the order of this list
    // fixes those numbers.
    const QStringList alignments{tr("Left"), tr("Center"), tr("Right"), tr("Justify")};
    for (int i = 0; i < alignments.size(); ++i)
        m_textAlign->addItem(alignments.at(i), i);
    grid->addWidget(m_textAlign, 3, 1);
    m_wordWrap = check(tr("Word Wrap"), "wordWrap");
    grid->addWidget(m_wordWrap, 4, 1);
    m_autoSize = check(tr("Auto Size"), "autoSize");
    grid->addWidget(m_autoSize, 5, 1);
    m_scrollbar = check(tr("Scroll Bar"), "scrollbar");
    grid->addWidget(m_scrollbar, 6, 1);
    m_textExecute = check(tr("Evaluate"), "textExecute");
    grid->addWidget(m_textExecute, 7, 1);

    grid = m_grids.at(GroupImage);
    // The normal image row is not removable; only its label is kept, in m_imageLabel, while its
    // box is dropped.
    pictureRow(grid, 0, tr("Image:"), LookNormal, false, false, &m_imageLabel, nullptr);
    m_convertToButton = new QToolButton(this);
    m_convertToButton->setText(tr("Convert to Button"));
    connect(m_convertToButton, &QToolButton::clicked, this, &SkinProperties::convertToButton);
    grid->addWidget(m_convertToButton, 1, 1);
    QLabel *overLabel = nullptr;
    QWidget *overBox = nullptr;
    QLabel *activeLabel = nullptr;
    QWidget *activeBox = nullptr;
    pictureRow(grid, 2, tr("Mouse over:"), LookOver, false, true, &overLabel, &overBox);
    pictureRow(grid, 3, tr("Selected:"), LookActive, false, true, &activeLabel, &activeBox);
    // The over and active rows are gathered in the order label, box, label, box so they can be
    // handled as one set.
    m_buttonRows = {overLabel, overBox, activeLabel, activeBox};
    addLabel(grid, 4, 0, tr("Download:"));
    m_imageFirstFrame = check(tr("Export to first frame"), "imageFirstFrame");
    addRowBox(grid, 4, 1, 10, {m_imageFirstFrame});
    addLabel(grid, 5, 0, tr("Format:"));
    m_imageFormat = watch(new QComboBox(this), "imageFormat");
    // Item data follows list order: PNG 0, JPEG 1, JPEG with Alpha 2.
    const QStringList formats{tr("PNG"), tr("JPEG"), tr("JPEG with Alpha")};
    for (int i = 0; i < formats.size(); ++i)
        m_imageFormat->addItem(formats.at(i), i);
    grid->addWidget(m_imageFormat, 5, 1);
    addLabel(grid, 6, 0, tr("Quality:"));
    m_quality = spin(1, 100, 1, "quality");
    m_qualitySlider = new QSlider(Qt::Horizontal, this);
    m_qualitySlider->setRange(1, 100);
    m_qualitySlider->setPageStep(10);
    // Two-way link between spin box and slider, both limited to 1..100; setting the other widget
    // to the value it already holds emits nothing, so the pair does not loop.
    connect(m_quality, &QSpinBox::valueChanged, m_qualitySlider, &QSlider::setValue);
    connect(m_qualitySlider, &QSlider::valueChanged, m_quality, &QSpinBox::setValue);
    auto *low = new QLabel(tr("low"));
    auto *high = new QLabel(tr("high"));
    addRowBox(grid, 6, 1, 10, {m_quality, low, m_qualitySlider, high});
    // The whole quality row, including its two captions, starts disabled and is kept as a list so
    // it can be switched as one.
    m_qualityRow = {m_quality, low, m_qualitySlider, high};
    for (QWidget *widget : std::as_const(m_qualityRow))
        widget->setEnabled(false);

    grid = m_grids.at(GroupSvg);
    // The SVG group uses the same builder with svg true and keeps no row labels or boxes.
    pictureRow(grid, 0, tr("Normal:"), LookNormal, true, false, nullptr, nullptr);
    pictureRow(grid, 1, tr("Mouse over:"), LookOver, true, true, nullptr, nullptr);
    pictureRow(grid, 2, tr("Selected:"), LookActive, true, true, nullptr, nullptr);
    addLabel(grid, 3, 0, tr("Download:"));
    m_svgFirstFrame = check(tr("Export to first frame"), "svgFirstFrame");
    addRowBox(grid, 3, 1, 10, {m_svgFirstFrame});

    grid = m_grids.at(GroupSwf);
    addLabel(grid, 0, 0, tr("SWF:"));
    m_swf = watch(new ImageLabel(this), "swf");
    grid->addWidget(m_swf, 0, 1);
    m_swfChange = new QToolButton(this);
    m_swfChange->setText(tr("Change..."));
    // The SWF Change button shares changeImage with the picture rows but is not added to
    // m_pictureRows.
    connect(m_swfChange, &QToolButton::clicked, this, &SkinProperties::changeImage);
    addRowBox(grid, 0, 2, 10, {m_swfChange});
    addLabel(grid, 1, 0, tr("Download:"));
    m_swfFirstFrame = check(tr("Export to first frame"), "swfFirstFrame");
    addRowBox(grid, 1, 1, 10, {m_swfFirstFrame});
    addLabel(grid, 2, 0, tr("Loading:"));
    m_swfUnloadOnHide = check(tr("Unload SWF on hide"), "swfUnloadOnHide");
    addRowBox(grid, 2, 1, 10, {m_swfUnloadOnHide});

    grid = m_grids.at(GroupExternal);
    addLabel(grid, 0, 0, tr("External URL:"));
    m_url = watch(new QLineEdit(this), "url");
    grid->addWidget(m_url, 0, 1, 1, 10);
    addLabel(grid, 1, 0, tr("Loading:"));
    m_externalUnloadOnHide = check(tr("Unload SWF on hide"), "externalUnloadOnHide");
    addRowBox(grid, 1, 1, 10, {m_externalUnloadOnHide});

    grid = m_grids.at(GroupHotspot);
    addLabel(grid, 0, 0, tr("3D Distortion:"));
    m_distort = check(tr("Enabled"), "distort");
    addRowBox(grid, 0, 1, 10, {m_distort});
    addLabel(grid, 1, 0, tr("3D Distance:"));
    m_distortDistance = doubleSpin(1, 10000, 1, 1, "distortDistance");
    addRowBox(grid, 1, 1, 10, {m_distortDistance, new QLabel(tr("px"))});

    grid = m_grids.at(GroupMarker);
    addLabel(grid, 0, 0, tr("Tour Node/Tag:"));
    m_nodeId = watch(new QComboBox(this), "nodeId");
    // Editable so a value not in the list can be typed.
    m_nodeId->setEditable(true);
    addRowBox(grid, 0, 1, 10, {m_nodeId});
    addLabel(grid, 1, 0, tr("Clone as Normal:"));
    m_normalCloneId = watch(new QComboBox(this), "normalCloneId");
    addLabel(grid, 2, 0, tr("Clone as Active:"));
    m_activeCloneId = watch(new QComboBox(this), "activeCloneId");
    // Both clone combos are editable, and every edit of their text reaches slotPropertyModified.
    for (QComboBox *combo : {m_normalCloneId, m_activeCloneId}) {
        combo->setEditable(true);
        connect(combo, &QComboBox::editTextChanged, this, &SkinProperties::slotPropertyModified);
    }
    addRowBox(grid, 1, 1, 10, {m_normalCloneId});
    addRowBox(grid, 2, 1, 10, {m_activeCloneId});
}
