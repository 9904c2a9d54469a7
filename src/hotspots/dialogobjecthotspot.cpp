/*
 * Builds the three-tab hotspot editor and runs the point view's zoom, picture loading and grid
 * stepping. The constructor creates the point/polygon tab, the area tab and the list tab, and
 * wires their widgets to the editor's slots. Connection order matters, because Qt calls the slots
 * of one signal in the order they were connected. Changing a column, row or state spin only sets
 * m_reloadPending. A 200 ms timer then loads that picture into m_viewImage, which the editor owns,
 * and on the first load fits the zoom. The area painter's arrow and page keys move through the
 * grid by picking entries of the image box.
 */
#include "hotspots/dialogobjecthotspot.h"

#include "foundation/bwtexthelpers.h"
#include "foundation/widgets/appprompts.h"
#include "foundation/widgets/bwprogressdialog.h"
#include "hotspots/hotspotimagewidget.h"
#include "hotspots/hotspotmodel.h"
#include "hotspots/hotspotpainter.h"
#include "image/bwimage.h"
#include "imageprocessing/bwobjectimageviewer.h"
#include "imageprocessing/untouchedcrop.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjecthotspots.h"
#include "project/sfgconfigobjectimageprocessing.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// QSettings key for the splitter between the point view and its list. It is read when the point
// tab is built and written on every destruction, whether the editor closed with OK or Cancel.
const char *const splitterKey = "hotspoteditor/splittervalue";

// Index 6 is 1.0, the default that createPointGroup selects. setZoomToFit walks up this table from
// index 0.
const float pointZoomSteps[] = {0.1f, 0.15f, 0.25f, 0.33f, 0.5f, 0.66f, 1.0f, 2.0f, 3.0f, 4.0f};
// Finer small steps than the point table, so that chooseFirstAreaZoom can fit tall pictures. Its
// walk picks the largest step not above the fit ratio.
const float areaZoomSteps[] = {0.01f, 0.02f, 0.05f, 0.1f, 0.15f, 0.25f, 0.33f,
                               0.5f,  0.66f, 1.0f,  1.33f, 2.0f, 3.0f, 4.0f};

// Each entry's text is percentText in the given locale, and its data is the factor itself.
// zoomFactor reads the number back from the data, never parsing the text.
template <size_t N>
QComboBox *zoomBox(const float (&steps)[N], const QLocale &locale)
{
    auto *box = new QComboBox;
    for (float factor : steps)
        box->addItem(percentText(factor, locale), factor);
    return box;
}

// An index outside the box gives an invalid QVariant, whose toFloat() is 0. cbZoomChanged
// therefore checks for a factor above 0.
float zoomFactor(const QComboBox *box, int index)
{
    return box->itemData(index).toFloat();
}

} // namespace

// The UntouchedCrop is built from the project's crop node at construction, so its restore() on
// finishing returns that crop.
DialogObjectHotspot::DialogObjectHotspot(BwObjectProject *project, QWidget *)
    : BwDialog(nullptr)
    , m_project(project)
    , m_hotspotsNode(project->config->hotspots)
    , m_untouchedCrop(std::make_unique<UntouchedCrop>(project->config->imageProcessing->crop))
{
    // finished fires for accept and reject alike, so the crop is restored however the editor
    // closes.
    connect(this, &QDialog::finished, this, [this] { m_untouchedCrop->restore(); });
    // The three builders must run before the connections below, because those use fields they
    // create, such as m_areaTitle and m_areaAddButton.
    QWidget *pointGroup = createPointGroup();
    QWidget *areaPage = createAreaPage();
    QWidget *listGroup = createListGroup();

    // createAreaPage already connected these fields to updateHotspotFields. Since that connection
    // is older, it runs before areaHotspotEditingFinished on each editingFinished.
    for (QLineEdit *field : {m_areaTitle, m_areaUrl, m_areaTarget})
        connect(field, &QLineEdit::editingFinished, this, &DialogObjectHotspot::areaHotspotEditingFinished);
    // createAreaPage connected pressed to addHotspot earlier, so the new area is added before
    // editing is finished.
    connect(m_areaAddButton, &QToolButton::pressed, this, &DialogObjectHotspot::areaHotspotEditingFinished);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);
    connect(buttons, &QDialogButtonBox::accepted, this, &DialogObjectHotspot::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DialogObjectHotspot::reject);

    auto *tabs = new QTabWidget;
    // Gives the point and list group boxes a page with its own layout margins. The area page is
    // already a bare page and is added as it is.
    auto wrap = [](QWidget *group) {
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(group);
        return page;
    };
    // A single & would mark a mnemonic, so && shows one literal ampersand.
    tabs->addTab(wrap(pointGroup), tr("Point && Polygon Hotspots"));
    tabs->addTab(areaPage, tr("Area Hotspots"));
    tabs->addTab(wrap(listGroup), tr("Hotspot List"));
    tabs->setObjectName(QStringLiteral("tabs"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    setWindowTitle(tr("Hotspots"));

    // -1 means the painter holds no picture's mask yet.
    m_shownPicture = -1;
    loadSettings(QStringLiteral("hotspoteditor"));
    // Data is pushed to the widgets only after every widget exists and settings are loaded, since
    // both update methods fill fields created above.
    updateDataToUI();
    updatePointDataToUI();

    // m_painter was created in createAreaPage, so this connection must follow it.
    connect(m_painter, &HotspotPainter::keyPressed, this, &DialogObjectHotspot::hotspotPainterKeyPressed);

    // The first timer tick loads the picture. Because m_fitPending is set, that load also fits the
    // zoom to the viewer's size at that moment.
    m_reloadPending = true;
    m_fitPending = true;
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &DialogObjectHotspot::slotTimer);
    // A closed editor loads nothing: the load's progress window runs events,
    // among them the editor's own deletion.
    connect(this, &QDialog::finished, timer, &QTimer::stop);
    // Spin changes only raise m_reloadPending, so several changes within one 200 ms period cause
    // one load.
    timer->start(200);
}

DialogObjectHotspot::~DialogObjectHotspot()
{
    // Hidden while the records still exist: a field losing the focus
    // finishes its editing into them.
    hide();
    // Saved before m_splitter's state is gone.
    QSettings().setValue(QLatin1String(splitterKey), m_splitter->saveState());
    // m_viewImage is a raw pointer the editor owns. setImageWithProgress replaces it and deletes
    // the old one.
    delete m_viewImage;
}

QToolButton *DialogObjectHotspot::toolButton(const QString &icon, const QString &toolTip)
{
    auto *button = new QToolButton;
    button->setIcon(QIcon(icon));
    button->setToolTip(toolTip);
    return button;
}

// When the dimension has at most one entry, nothing is added to the row and null is returned.
// Callers such as setImageWithProgress and stepSpin treat a null spin as value 0. With count 8 the
// range is 0 to 7, and wrapping makes a step up from 7 give 0.
QSpinBox *DialogObjectHotspot::gridSpinBox(const QString &label, int count, QHBoxLayout *row, const char *name)
{
    if (count <= 1)
        return nullptr;
    row->addSpacing(10);
    row->addWidget(new QLabel(label));
    auto *spin = new QSpinBox;
    spin->setObjectName(QLatin1String(name));
    spin->setRange(0, count - 1);
    spin->setSingleStep(1);
    spin->setWrapping(true);
    // A value change only marks a reload; slotTimer performs it later.
    connect(spin, &QSpinBox::valueChanged, this, &DialogObjectHotspot::slotColumnRowStateChanged);
    row->addWidget(spin);
    return spin;
}

QWidget *DialogObjectHotspot::createPointGroup()
{
    auto *group = new QGroupBox(tr("Point && Polygon Hotspots"));
    auto *grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);

    // Row 0: adding, hints, position and zoom.
    grid->addWidget(new QLabel(tr("Add hotspot:")), 0, 0);
    auto *addRow = new QHBoxLayout;
    // The tooltip takes the shortcut's platform text, so it always matches the key sequence set on
    // the line before.
    auto *addPoint = toolButton(QStringLiteral(":/images/draw_pointHS.png"), QString());
    addPoint->setShortcut(QKeySequence(tr("Ctrl+Alt+P")));
    addPoint->setToolTip(tr("Add Point Hotspot (%1)").arg(addPoint->shortcut().toString(QKeySequence::NativeText)));
    addPoint->setObjectName(QStringLiteral("addPoint"));
    connect(addPoint, &QToolButton::clicked, this, &DialogObjectHotspot::addPointHSClicked);
    auto *addPoly = toolButton(QStringLiteral(":/images/draw_polyHS.png"), QString());
    addPoly->setShortcut(QKeySequence(tr("Ctrl+Shift+P")));
    addPoly->setToolTip(tr("Add Polygon Hotspot (%1)").arg(addPoly->shortcut().toString(QKeySequence::NativeText)));
    addPoly->setObjectName(QStringLiteral("addPoly"));
    connect(addPoly, &QToolButton::clicked, this, &DialogObjectHotspot::addPolyHSClicked);
    addRow->addWidget(addPoint);
    addRow->addWidget(addPoly);
    addRow->addStretch();
    m_hintsLabel = new QLabel(tr("Show hints:"));
    m_hintColumns = new QCheckBox(tr("columns"));
    m_hintRows = new QCheckBox(tr("rows"));
    for (QCheckBox *box : {m_hintColumns, m_hintRows})
        connect(box, &QCheckBox::clicked, this, &DialogObjectHotspot::slotShowPointHsHints);
    addRow->addWidget(m_hintsLabel);
    addRow->addWidget(m_hintColumns);
    addRow->addWidget(m_hintRows);
    // Spins appear only for dimensions above one, between the hint boxes and the zoom box.
    m_columnSpin = gridSpinBox(tr("Column: "), m_project->columns, addRow, "column");
    m_rowSpin = gridSpinBox(tr("Row: "), m_project->rows, addRow, "row");
    m_stateSpin = gridSpinBox(tr("State: "), m_project->states, addRow, "state");
    addRow->addSpacing(10);
    addRow->addWidget(new QLabel(tr("Zoom: ")));
    m_pointZoomBox = zoomBox(pointZoomSteps, locale());
    m_pointZoomBox->setObjectName(QStringLiteral("pointZoom"));
    // Set before the connection below, so slotZoomChanged is not called yet; m_viewer, which it
    // uses, is only created further down.
    m_pointZoomBox->setCurrentIndex(6);
    connect(m_pointZoomBox, &QComboBox::currentIndexChanged, this, &DialogObjectHotspot::slotZoomChanged);
    addRow->addWidget(m_pointZoomBox);
    grid->addLayout(addRow, 0, 1, 1, 3);

    // Rows 1 to 3: the fields of the current hotspot.
    auto *idLabel = new QLabel(tr("ID:"));
    grid->addWidget(idLabel, 1, 0);
    auto *idRow = new QHBoxLayout;
    m_idEdit = new QLineEdit;
    m_idEdit->setObjectName(QStringLiteral("id"));
    // Connected before the loop that ties editingFinished to updatePointUIToData, so checkId runs
    // first for the id field.
    connect(m_idEdit, &QLineEdit::editingFinished, this, &DialogObjectHotspot::checkId);
    idRow->addWidget(m_idEdit);
    m_skinIdLabel = new QLabel(tr("Skin-ID:"));
    m_skinIdEdit = new QLineEdit;
    m_skinIdEdit->setObjectName(QStringLiteral("skinId"));
    idRow->addWidget(m_skinIdLabel);
    idRow->addWidget(m_skinIdEdit);
    m_reuseInColumns = new QCheckBox(tr("Reuse in all columns"));
    m_reuseInRows = new QCheckBox(tr("Reuse in all rows"));
    m_reuseForState = new QCheckBox(tr("Reuse for state"));
    // Reuse boxes for a single-entry dimension stay hidden.
    m_reuseInColumns->setVisible(m_project->columns > 1);
    m_reuseInRows->setVisible(m_project->rows > 1);
    m_reuseForState->setVisible(m_project->states > 1);
    for (QCheckBox *box : {m_reuseInColumns, m_reuseInRows, m_reuseForState}) {
        connect(box, &QCheckBox::clicked, this, &DialogObjectHotspot::updatePointUIToData);
        idRow->addWidget(box);
    }
    idRow->addStretch();
    grid->addLayout(idRow, 1, 1, 1, 3);

    auto *titleLabel = new QLabel(tr("Title:"));
    grid->addWidget(titleLabel, 2, 0);
    m_titleEdit = new QLineEdit;
    m_titleEdit->setObjectName(QStringLiteral("title"));
    grid->addWidget(m_titleEdit, 2, 1, 1, 3);
    auto *urlLabel = new QLabel(tr("URL:"));
    grid->addWidget(urlLabel, 3, 0);
    m_urlEdit = new QLineEdit;
    m_urlEdit->setObjectName(QStringLiteral("url"));
    grid->addWidget(m_urlEdit, 3, 1);
    auto *targetLabel = new QLabel(tr("Target:"));
    grid->addWidget(targetLabel, 3, 2);
    m_targetEdit = new QLineEdit;
    m_targetEdit->setObjectName(QStringLiteral("target"));
    grid->addWidget(m_targetEdit, 3, 3);
    for (QLineEdit *field : {m_idEdit, m_skinIdEdit, m_titleEdit, m_urlEdit, m_targetEdit})
        connect(field, &QLineEdit::editingFinished, this, &DialogObjectHotspot::updatePointUIToData);
    // Only these four labels follow setLabelsEnabled. The skin-id label is left out.
    for (QLabel *label : {idLabel, titleLabel, urlLabel, targetLabel})
        connect(this, &DialogObjectHotspot::setLabelsEnabled, label, &QLabel::setEnabled);

    // Row 4: the view beside the list of hotspots.
    m_view = new HotspotImageWidget(m_project, nullptr);
    // The view holds a pointer to m_records, so edits made through the view or the editor act on
    // the same records.
    m_view->setRecords(&m_records);
    m_viewer = new BwObjectImageViewer(m_view, m_project, nullptr);
    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->addWidget(m_viewer);
    m_splitter->setCollapsible(0, false);
    auto *side = new QWidget;
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    m_hsList = new QListWidget;
    m_hsList->setObjectName(QStringLiteral("hotspotList"));
    m_hsList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_hsList, &QListWidget::currentItemChanged, this, &DialogObjectHotspot::slotHSListClicked);
    connect(m_hsList, &QListWidget::customContextMenuRequested, this, &DialogObjectHotspot::showHSContextMenu);
    m_deleteHsButton = toolButton(QStringLiteral(":/images/actions/remove.png"), tr("Delete hotspot"));
    m_deleteHsButton->setEnabled(false);
    connect(m_deleteHsButton, &QToolButton::clicked, this, &DialogObjectHotspot::deletePointPolyHSClicked);
    sideLayout->addWidget(m_hsList);
    sideLayout->addWidget(m_deleteHsButton);
    m_splitter->addWidget(side);
    // Default sizes apply only when restoreState fails, for example when no state was saved yet
    // and it gets an empty array.
    m_splitter->setSizes({400, 100});
    m_splitter->restoreState(QSettings().value(QLatin1String(splitterKey)).toByteArray());
    grid->addWidget(m_splitter, 4, 0, 1, 4);
    grid->setRowStretch(4, 1);
    // Nothing on the picture shows how a hotspot begins.
    auto *hint = new QLabel(tr("Point hotspot: double-click on the picture to place it. Polygon hotspot: "
                               "double-click to start it, click to add corners, right-click to finish it."));
    hint->setObjectName(QStringLiteral("drawingHint"));
    hint->setWordWrap(true);
    grid->addWidget(hint, 5, 0, 1, 4);

    connect(m_view, &HotspotImageWidget::currentHotspotChanged, this, &DialogObjectHotspot::slotCurrentHotspotChanged);
    connect(m_view, &HotspotImageWidget::createPointHotspot, this, &DialogObjectHotspot::addPointHSWithId);
    // Both slots run on one signal in this order: the fields are refreshed first, then read back
    // into the records.
    connect(m_view, &HotspotImageWidget::pointHSDataUpdated, this, &DialogObjectHotspot::updatePointDataToUI);
    connect(m_view, &HotspotImageWidget::pointHSDataUpdated, this, &DialogObjectHotspot::updatePointUIToData);
    connect(m_viewer, &BwObjectImageViewer::signalZoomIn, this, &DialogObjectHotspot::slotZoomIn);
    connect(m_viewer, &BwObjectImageViewer::signalZoomOut, this, &DialogObjectHotspot::slotZoomOut);
    connect(m_viewer, &BwObjectImageViewer::signalZoom100, this, &DialogObjectHotspot::slotZoom100);
    connect(m_viewer, &BwObjectImageViewer::signalColumnChanged, this, &DialogObjectHotspot::slotColumnChanged);
    connect(m_viewer, &BwObjectImageViewer::signalRowChanged, this, &DialogObjectHotspot::slotRowChanged);
    connect(m_viewer, &BwObjectImageViewer::signalStateChanged, this, &DialogObjectHotspot::slotStateChanged);
    return group;
}

QWidget *DialogObjectHotspot::createAreaPage()
{
    auto *page = new QWidget;
    auto *pageGrid = new QGridLayout(page);
    m_enableBox = new QCheckBox(tr("Enable"));
    m_enableBox->setObjectName(QStringLiteral("enableAreas"));
    connect(m_enableBox, &QCheckBox::toggled, this, &DialogObjectHotspot::areaHotspotEnable);
    pageGrid->addWidget(m_enableBox, 0, 0);
    auto *reuseRow = new QHBoxLayout;
    reuseRow->addSpacing(15);
    m_reuseLabel = new QLabel(tr("Reuse Hotspots:"));
    reuseRow->addWidget(m_reuseLabel);
    // Returns null for a dimension with fewer than two entries. The loop below skips such null
    // boxes.
    auto reuseBox = [&](const QString &text, int count, const char *name) -> QCheckBox * {
        if (count < 2)
            return nullptr;
        auto *box = new QCheckBox(text);
        box->setObjectName(QLatin1String(name));
        reuseRow->addWidget(box);
        return box;
    };
    m_reuseColumns = reuseBox(tr("Columns"), m_project->columns, "reuseColumns");
    m_reuseRows = reuseBox(tr("Rows"), m_project->rows, "reuseRows");
    m_reuseStates = reuseBox(tr("States"), m_project->states, "reuseStates");
    reuseRow->addStretch();
    pageGrid->addLayout(reuseRow, 0, 1);
    // The reuse label and boxes start disabled and then follow the Enable box through its toggled
    // signal.
    m_reuseLabel->setEnabled(false);
    connect(m_enableBox, &QCheckBox::toggled, m_reuseLabel, &QLabel::setEnabled);
    for (QCheckBox *box : {m_reuseColumns, m_reuseRows, m_reuseStates}) {
        if (!box)
            continue;
        box->setEnabled(false);
        connect(m_enableBox, &QCheckBox::toggled, box, &QCheckBox::setEnabled);
        connect(box, &QCheckBox::toggled, this, &DialogObjectHotspot::reuseChanged);
    }

    m_areaGroup = new QGroupBox(tr("Hotspot"));
    m_areaGroup->setEnabled(false);
    pageGrid->addWidget(m_areaGroup, 1, 0, 1, 2);
    pageGrid->setRowStretch(1, 1);
    auto *grid = new QGridLayout(m_areaGroup);
    // Columns 3 and 5 hold the title/URL field and the target field, so they take the extra width.
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);

    // Row 0: area id and title.
    grid->addWidget(new QLabel(tr("ID:")), 0, 0);
    auto *idRow = new QHBoxLayout;
    m_areaIdBox = new QComboBox;
    m_areaIdBox->setObjectName(QStringLiteral("areaId"));
    m_areaIdBox->setMinimumWidth(150);
    connect(m_areaIdBox, &QComboBox::currentIndexChanged, this, &DialogObjectHotspot::cbHotspotIdChanged);
    m_areaAddButton = toolButton(QStringLiteral(":/images/actions/add.png"), tr("Add new Hotspot."));
    m_areaAddButton->setObjectName(QStringLiteral("addArea"));
    // pressed carries no argument and addHotspot takes an int, so a lambda supplies its default
    // number 0.
    connect(m_areaAddButton, &QToolButton::pressed, this, [this] { addHotspot(); });
    m_areaDeleteButton = toolButton(QStringLiteral(":/images/actions/remove.png"), tr("Delete Hotspot."));
    connect(m_areaDeleteButton, &QToolButton::pressed, this, &DialogObjectHotspot::deleteAreaHSClicked);
    idRow->addWidget(m_areaIdBox);
    idRow->addWidget(m_areaAddButton);
    idRow->addWidget(m_areaDeleteButton);
    idRow->addStretch();
    grid->addLayout(idRow, 0, 1);
    grid->addWidget(new QLabel(tr("Title:")), 0, 2);
    m_areaTitle = new QLineEdit;
    m_areaTitle->setObjectName(QStringLiteral("areaTitle"));
    grid->addWidget(m_areaTitle, 0, 3, 1, 3);

    // Row 1: picture, URL and target.
    grid->addWidget(new QLabel(tr("Image:")), 1, 0);
    auto *imageRow = new QHBoxLayout;
    m_imageBox = new QComboBox;
    m_imageBox->setObjectName(QStringLiteral("areaImage"));
    m_imageBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // hotspotPainterKeyPressed also moves through pictures by changing this box, and so reaches
    // setCurrentImage.
    connect(m_imageBox, &QComboBox::currentIndexChanged, this, &DialogObjectHotspot::setCurrentImage);
    imageRow->addWidget(m_imageBox);
    imageRow->addStretch();
    grid->addLayout(imageRow, 1, 1);
    grid->addWidget(new QLabel(tr("URL:")), 1, 2);
    m_areaUrl = new QLineEdit;
    m_areaUrl->setObjectName(QStringLiteral("areaUrl"));
    grid->addWidget(m_areaUrl, 1, 3);
    grid->addWidget(new QLabel(tr("Target:")), 1, 4);
    m_areaTarget = new QLineEdit;
    m_areaTarget->setObjectName(QStringLiteral("areaTarget"));
    grid->addWidget(m_areaTarget, 1, 5);
    for (QLineEdit *field : {m_areaTitle, m_areaUrl, m_areaTarget})
        connect(field, &QLineEdit::editingFinished, this, &DialogObjectHotspot::updateHotspotFields);

    // Row 2: tools, erase and zoom.
    grid->addWidget(new QLabel(tr("Tool:")), 2, 0);
    auto *toolRow = new QHBoxLayout;
    m_toolGroup = new QButtonGroup(this);
    m_toolGroup->setExclusive(true);
    // Button ids run from PaintToolPen upward in the table's order. toolSelected casts each id
    // back to PaintTool, so the row order decides which tool a button selects. QT_TR_NOOP marks
    // the texts for translation, and tr() translates them when each button is made.
    const struct {
        const char *icon;
        const char *toolTip;
    } tools[] = {{":/images/draw_pen.png", QT_TR_NOOP("Pen")},
                 {":/images/draw_rect.png", QT_TR_NOOP("Draw rectangle.")},
                 {":/images/draw_rrect.png", QT_TR_NOOP("Draw rounded rectangle.")},
                 {":/images/draw_eliptic.png", QT_TR_NOOP("Draw ellipse.")},
                 {":/images/draw_poly.png", QT_TR_NOOP("Draw polygon.")}};
    int id = PaintToolPen;
    for (const auto &tool : tools) {
        QToolButton *button = toolButton(QLatin1String(tool.icon), tr(tool.toolTip));
        button->setCheckable(true);
        button->setObjectName(QStringLiteral("tool%1").arg(id));
        m_toolGroup->addButton(button, id++);
        toolRow->addWidget(button);
    }
    connect(m_toolGroup, &QButtonGroup::idClicked, this, &DialogObjectHotspot::toolSelected);
    m_eraseButton = toolButton(QStringLiteral(":/images/draw_erase.png"), tr("Erase"));
    m_eraseButton->setObjectName(QStringLiteral("erase"));
    m_eraseButton->setCheckable(true);
    connect(m_eraseButton, &QToolButton::clicked, this, &DialogObjectHotspot::setEraseMode);
    toolRow->addWidget(m_eraseButton);
    toolRow->addWidget(new QLabel(tr("Zoom:")));
    // No index is chosen here; chooseFirstAreaZoom picks one from the picture's height.
    m_areaZoomBox = zoomBox(areaZoomSteps, locale());
    m_areaZoomBox->setObjectName(QStringLiteral("areaZoom"));
    connect(m_areaZoomBox, &QComboBox::currentIndexChanged, this, &DialogObjectHotspot::cbZoomChanged);
    toolRow->addWidget(m_areaZoomBox);
    toolRow->addStretch();
    grid->addLayout(toolRow, 2, 1, 1, 5);

    // Row 3: the painter.
    m_painter = new HotspotPainter;
    m_painterScroll = new QScrollArea;
    m_painterScroll->setWidget(m_painter);
    grid->addWidget(m_painterScroll, 3, 0, 1, 6);
    grid->setRowStretch(3, 1);
    return page;
}

QWidget *DialogObjectHotspot::createListGroup()
{
    auto *group = new QGroupBox(tr("Hotspot List"));
    auto *layout = new QVBoxLayout(group);
    m_model = new HotspotModel(this);
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("hotspotTable"));
    m_table->setModel(m_model);
    m_table->setShowGrid(true);
    m_table->verticalHeader()->hide();
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One width for each of the six columns; the loop bound must match the array.
    const int widths[] = {70, 100, 100, 200, 170, 100};
    for (int column = 0; column < 6; ++column)
        m_table->setColumnWidth(column, widths[column]);
    // setModel installs a new selection model, so this connection must come after it.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DialogObjectHotspot::hotspotListSelectionChanged);
    layout->addWidget(m_table);

    auto *row = new QHBoxLayout;
    // Same key sequences as the point tab's add buttons, but these call addPointHotspot and
    // addPolyHotspot.
    auto *addPoint = toolButton(QStringLiteral(":/images/draw_pointHS.png"), QString());
    addPoint->setShortcut(QKeySequence(tr("Ctrl+Alt+P")));
    addPoint->setToolTip(tr("Add Point Hotspot (%1)").arg(addPoint->shortcut().toString(QKeySequence::NativeText)));
    connect(addPoint, &QToolButton::clicked, this, &DialogObjectHotspot::addPointHotspot);
    auto *addPoly = toolButton(QStringLiteral(":/images/draw_polyHS.png"), QString());
    addPoly->setShortcut(QKeySequence(tr("Ctrl+Shift+P")));
    addPoly->setToolTip(tr("Add Polygon Hotspot (%1)").arg(addPoly->shortcut().toString(QKeySequence::NativeText)));
    connect(addPoly, &QToolButton::clicked, this, &DialogObjectHotspot::addPolyHotspot);
    m_deleteSelectedButton = toolButton(QStringLiteral(":/images/actions/remove.png"), QString());
    m_deleteSelectedButton->setObjectName(QStringLiteral("deleteSelected"));
    m_deleteSelectedButton->setShortcut(QKeySequence(tr("Del")));
    m_deleteSelectedButton->setToolTip(
        tr("Delete selected Hotspots (%1)").arg(m_deleteSelectedButton->shortcut().toString(QKeySequence::NativeText)));
    // Disabled until the table has a selection.
    m_deleteSelectedButton->setEnabled(false);
    connect(m_deleteSelectedButton, &QToolButton::clicked, this, &DialogObjectHotspot::deleteHotspots);
    row->addWidget(addPoint);
    row->addWidget(addPoly);
    row->addWidget(m_deleteSelectedButton);
    row->addStretch();
    layout->addLayout(row);
    return group;
}

// Zoom of both tabs.

void DialogObjectHotspot::slotZoomChanged(int index)
{
    // The index is -1 when the box has no current entry, and that case is ignored.
    if (index >= 0)
        m_viewer->setZoom(zoomFactor(m_pointZoomBox, index));
}

void DialogObjectHotspot::slotZoomIn()
{
    // setCurrentIndex emits currentIndexChanged, which applies the zoom through slotZoomChanged.
    if (m_pointZoomBox->currentIndex() < m_pointZoomBox->count() - 1)
        m_pointZoomBox->setCurrentIndex(m_pointZoomBox->currentIndex() + 1);
}

void DialogObjectHotspot::slotZoomOut()
{
    if (m_pointZoomBox->currentIndex() > 0)
        m_pointZoomBox->setCurrentIndex(m_pointZoomBox->currentIndex() - 1);
}

void DialogObjectHotspot::slotZoom100()
{
    // If percentText formats 1.0 differently from "100%" in the locale, findText returns -1 and
    // the zoom stays.
    const int index = m_pointZoomBox->findText(QStringLiteral("100%"), Qt::MatchExactly);
    if (index >= 0)
        m_pointZoomBox->setCurrentIndex(index);
}

void DialogObjectHotspot::cbZoomChanged(int index)
{
    // Ignored while m_updating is set, so programmatic index changes do not rezoom the painter.
    if (m_updating || index < 0)
        return;
    const float factor = zoomFactor(m_areaZoomBox, index);
    if (factor > 0)
        m_painter->setZoom(factor);
}

void DialogObjectHotspot::chooseFirstAreaZoom()
{
    // A height of 1 stands in for an empty picture to avoid dividing by zero. fit is capped at
    // 1.0, so small pictures are never enlarged. Example: scroll height 600 and picture height
    // 2000 give fit 0.3. The walk passes 0.01 through 0.25 and stops before 0.33, at index 5.
    const int pictureHeight = m_painter->image.height() > 0 ? m_painter->image.height() : 1;
    const float fit = qMin(1.0f, float(m_painterScroll->height()) / float(pictureHeight));
    int index = 0;
    while (index + 1 < m_areaZoomBox->count() && zoomFactor(m_areaZoomBox, index + 1) <= fit)
        ++index;
    // The blocker stops the signal, and the direct call applies the zoom once. It also applies
    // when the index was already current, where no signal would fire.
    const QSignalBlocker blocker(m_areaZoomBox);
    m_areaZoomBox->setCurrentIndex(index);
    cbZoomChanged(index);
}

void DialogObjectHotspot::setZoomToFit()
{
    // The crop's size replaces the picture's when cropping is enabled, because the viewer then
    // shows only the crop.
    int width = m_viewImage ? m_viewImage->width : 0;
    int height = m_viewImage ? m_viewImage->height : 0;
    const SfgConfigObjectCrop *crop = m_project->config->imageProcessing->crop;
    if (crop->readValueInteger("enable", 0) != 0) {
        width = crop->width();
        height = crop->height();
    }
    const float availableWidth = float(m_viewer->width() - 2 * ImageWidget::margin);
    const float availableHeight = float(m_viewer->height() - 2 * ImageWidget::margin);
    // Picks the largest step whose scaled size fits strictly inside both available sizes; index 0
    // stays even if it does not fit. Example: 780×580 available and a 1600×1200 picture. 0.33
    // gives 528×396, which fits, and 0.5 gives 800×600, which does not, so index 3 is chosen.
    int index = 0;
    while (index + 1 < m_pointZoomBox->count()) {
        const float factor = zoomFactor(m_pointZoomBox, index + 1);
        if (!(availableWidth > float(width) * factor && availableHeight > float(height) * factor))
            break;
        ++index;
    }
    m_pointZoomBox->setCurrentIndex(index);
    // Also applies the zoom when the index did not change, since setCurrentIndex then emits
    // nothing.
    slotZoomChanged(index);
}

// The point view's picture.

void DialogObjectHotspot::slotColumnRowStateChanged(int)
{
    m_reloadPending = true;
}

void DialogObjectHotspot::slotTimer()
{
    // The progress window run by the load processes events, so a later tick could arrive mid-load.
    // This flag makes such a tick return at once.
    if (m_timerBusy)
        return;
    m_timerBusy = true;
    if (m_reloadPending)
        setImageWithProgress();
    m_reloadPending = false;
    m_timerBusy = false;
}

void DialogObjectHotspot::setImageWithProgress()
{
    // A missing spin, for a single-entry dimension, means index 0.
    const int column = m_columnSpin ? m_columnSpin->value() : 0;
    const int row = m_rowSpin ? m_rowSpin->value() : 0;
    const int state = m_stateSpin ? m_stateSpin->value() : 0;
    BwImage *picture = nullptr;
    {
        // The progress window lives only in this block and is gone before the picture is shown.
        BwProgressDialog progress(this);
        const QSharedPointer<BwObjectImage> slot = m_project->image(column, row, state, 0);
        if (slot) {
            picture = slot->getImage(progress.getProgress());
            // A null or empty picture is replaced by an empty image from the same slot; deleting
            // null does nothing.
            if (!picture || picture->isNull()) {
                delete picture;
                picture = slot->createEmptyImage(progress.getProgress());
            }
        }
    }
    // With no slot or no picture, the old picture stays shown.
    if (!picture)
        return;
    // The old image is freed only after a new one is in hand.
    delete m_viewImage;
    m_viewImage = picture;
    m_viewer->setRowColumnState(row, column, state);
    m_viewer->setImage(m_viewImage);
    // The zoom is fitted only on the first successful load; later loads keep the user's zoom.
    if (m_fitPending) {
        setZoomToFit();
        m_fitPending = false;
    }
    // When fill reports true for this picture's size, the viewer is told that the crop changed.
    if (m_untouchedCrop->fill(QSize(m_viewImage->width, m_viewImage->height)))
        m_viewer->slotCropChanged();
}

// Stepping through the grid.

namespace {

// Steps a spin with wraparound, and does nothing for a null spin. C++ % keeps the sign, so
// negative results get count added. Example: maximum 7 gives count 8. From 0 with step -1, -1 % 8
// is -1, which becomes 7. From 7 with step 1, the result is 0.
void stepSpin(QSpinBox *spin, int step)
{
    if (!spin)
        return;
    const int count = spin->maximum() + 1;
    const int value = (spin->value() + step) % count;
    spin->setValue(value < 0 ? value + count : value);
}

} // namespace

void DialogObjectHotspot::slotColumnChanged(int step)
{
    stepSpin(m_columnSpin, step);
}

void DialogObjectHotspot::slotRowChanged(int step)
{
    stepSpin(m_rowSpin, step);
}

void DialogObjectHotspot::slotStateChanged(int step)
{
    stepSpin(m_stateSpin, step);
}

void DialogObjectHotspot::toolSelected(int id)
{
    m_painter->setTool(PaintTool(id));
    // The id is also kept in m_areaTool.
    m_areaTool = id;
}

void DialogObjectHotspot::hotspotPainterKeyPressed(QKeyEvent *event)
{
    // Keys other than those listed leave all offsets 0, so target equals current and the box keeps
    // its entry.
    int column = 0, row = 0, state = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        column = -1;
        break;
    case Qt::Key_Right:
        column = 1;
        break;
    case Qt::Key_Up:
        row = -1;
        break;
    case Qt::Key_Down:
        row = 1;
        break;
    case Qt::Key_PageUp:
    case Qt::Key_Minus:
        state = -1;
        break;
    case Qt::Key_PageDown:
    case Qt::Key_Plus:
        state = 1;
        break;
    default:
        break;
    }
    const int current = m_imageBox->currentData().toInt();
    // Grid index = column + columns × (row + rows × state). Example with 4 columns and 3 rows,
    // from index 5: Down gives 9, and PageDown gives 5 + 12 = 17.
    const int target = current + column + (row + state * m_project->rows) * m_project->columns;
    const int entry = m_imageBox->findData(target);
    // A target not in the image box, with findData returning -1, leaves the picture unchanged.
    if (entry >= 0)
        m_imageBox->setCurrentIndex(entry);
}

void DialogObjectHotspot::slotShowPointHsHints()
{
    m_view->setHints(m_hintColumns->isChecked(), m_hintRows->isChecked());
}

QMessageBox::StandardButton DialogObjectHotspot::ask(const QString &title, const QString &text)
{
    // No is the default button, so pressing Enter declines.
    return appPrompts().message(this, QMessageBox::Warning, title, text,
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

void DialogObjectHotspot::warn(const QString &title, const QString &text)
{
    appPrompts().message(this, QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void DialogObjectHotspot::keyPressEvent(QKeyEvent *event)
{
    // Enter has finished the field it was typed in; it does not close the
    // editor (a focused button still takes it as a click).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    // All other keys, Escape among them, get BwDialog's handling.
    BwDialog::keyPressEvent(event);
}
