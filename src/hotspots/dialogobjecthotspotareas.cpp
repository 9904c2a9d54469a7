// Loading and writing back the records, and the area hotspots: masks,
// picture switching, area numbers and the area id box.
#include "hotspots/dialogobjecthotspot.h"

#include "foundation/widgets/appprompts.h"
#include "foundation/bwtexthelpers.h"
#include "hotspots/hotspotmodel.h"
#include "hotspots/hotspotpainter.h"
#include "hotspots/hotspotstorage.h"
#include "image/bwimage.h"
#include "foundation/widgets/bwprogressdialog.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobjecthotspots.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTextStream>
#include <QToolButton>

namespace {

using HotspotStorage::reuseColumnBit;
using HotspotStorage::reuseRowBit;
using HotspotStorage::reuseStateBit;

// Number of an area id box entry, grid index of a picture box entry.
constexpr int dataRole = Qt::UserRole;

// Treats a missing box as unchecked, so the reuse bits read as off when a box does not exist.
bool checked(const QCheckBox *box)
{
    return box && box->isChecked();
}

// Does nothing for a missing box, so callers can set all three reuse boxes without checking each
// one.
void setChecked(QCheckBox *box, bool on)
{
    if (box)
        box->setChecked(on);
}

} // namespace

int DialogObjectHotspot::getReuseFlag() const
{
    // Starts from the fixed HotspotStorage::reuseFlags and adds the column, row and state bits for
    // the ticked boxes, so unticked boxes add nothing to the base value.
    return HotspotStorage::reuseFlags | (checked(m_reuseColumns) ? reuseColumnBit : 0) | (checked(m_reuseRows) ? reuseRowBit : 0)
           | (checked(m_reuseStates) ? reuseStateBit : 0);
}

void DialogObjectHotspot::updateDataToUI()
{
    // Fills m_records from the stored node and returns the enable switch and reuse bits that drive
    // the widgets below.
    const HotspotStorage::AreaSwitches switches = HotspotStorage::load(m_hotspotsNode, &m_records);
    m_enableBox->setChecked(switches.enabled);
    if (m_enableBox->isChecked()) {
        {
            // Blocks the three boxes while they are set so their change signals do not rebuild the
            // picture box once per box; reuseChanged() below rebuilds it once with all three bits
            // in place.
            const QSignalBlocker blockColumns(m_reuseColumns), blockRows(m_reuseRows), blockStates(m_reuseStates);
            setChecked(m_reuseColumns, switches.reuseBits & reuseColumnBit);
            setChecked(m_reuseRows, switches.reuseBits & reuseRowBit);
            setChecked(m_reuseStates, switches.reuseBits & reuseStateBit);
        }
        reuseChanged();
    }
    m_hsList->clear();
    for (const BwPointHotspot *point : std::as_const(m_records.points))
        addListEntry(1, point->id, point->title);
    for (const BwPolyHotspot *poly : std::as_const(m_records.polys))
        addListEntry(2, poly->id, poly->title);
    // Selecting area 1 here also rebuilds the area id box and copies the fields of area 1, if it
    // exists, into the title, URL and target edits.
    setActiveHotspot(1);
    updateHotspotCombobox();
    chooseFirstAreaZoom();
    m_model->updateView();
    // Taken last, after the widgets are filled, so hasUnconfirmedEdits() compares against the text
    // the freshly loaded state produces rather than the raw node.
    m_loadedText = recordsText();
}

void DialogObjectHotspot::accept()
{
    // Point fields go into their record first; updateUIToData() then stages the mask and saves
    // every record to the node.
    updatePointUIToData();
    updateUIToData();
    BwDialog::accept();
}

void DialogObjectHotspot::reject()
{
    // Save runs accept(), which closes the dialog, and then returns; Cancel only returns and
    // leaves the dialog open; only Discard reaches the plain reject.
    if (hasUnconfirmedEdits()) {
        const QMessageBox::StandardButton answer =
            appPrompts().question(this, tr("Hotspots"), tr("Save the changes to the hotspots in the project?"),
                                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (answer == QMessageBox::Save)
            accept();
        if (answer != QMessageBox::Discard)
            return;
    }
    BwDialog::reject();
}

bool DialogObjectHotspot::hasUnconfirmedEdits()
{
    // A painted mask counts as an edit at once, because the mask lives in the image and not in the
    // records text.
    if (m_painter->maskPainted)
        return true;
    // Both calls copy the open edit fields into m_records before the comparison, so typing that
    // has not left its field still counts.
    updateHotspotFields();
    updatePointUIToData();
    return recordsText() != m_loadedText;
}

HotspotStorage::AreaSwitches DialogObjectHotspot::areaSwitches() const
{
    HotspotStorage::AreaSwitches switches;
    switches.enabled = m_enableBox->isChecked();
    switches.reuseBits = getReuseFlag();
    return switches;
}

QString DialogObjectHotspot::recordsText() const
{
    // Imports a deep copy of the hotspots node into a scratch document so that saving the records
    // for comparison never writes into the project node.
    QDomDocument scratch;
    const QDomNode copy = scratch.appendChild(scratch.importNode(m_hotspotsNode->node(), true));
    SfgConfigObjectHotspots node(copy);
    HotspotStorage::save(m_records, areaSwitches(), &node);
    QString text;
    QTextStream stream(&text);
    // An indent of -1 writes the node without any line breaks or indentation, giving a stable
    // string to compare with m_loadedText.
    copy.save(stream, -1);
    return text;
}

void DialogObjectHotspot::updateUIToData()
{
    // The mask is staged before the records are written so both reach the project together.
    saveCurrentHotspot();
    updateHotspotFields();
    HotspotStorage::save(m_records, areaSwitches(), m_hotspotsNode);
}

void DialogObjectHotspot::saveCurrentHotspot()
{
    // A negative index means no picture has been shown yet, so there is no mask to write.
    if (m_shownPicture < 0)
        return;
    int touched = 0;
    const QImage indexed = HotspotStorage::maskFileImage(m_painter->hotspot, &touched);
    // Skips the write when no pixel of the mask is touched, or when the mask came from a file of
    // the wrong size or one that could not be read and nothing has been painted since, so such a
    // file is not replaced by an unchanged copy.
    if (touched == 0 || (m_maskFromBadFile && !m_painter->maskPainted))
        return;
    const QSharedPointer<BwObjectImage> slot = m_project->image(m_shownPicture);
    const QString fileName = slot ? slot->expandHotspotFilename() : QString();
    // Written with the project's save.
    if (!fileName.isEmpty())
        m_project->stageHotspotMask(fileName, indexed);
    else
        warn(tr("Hotspot Editor"), tr("The picture has no file name, so its hotspot picture cannot be written."));
}

void DialogObjectHotspot::outOfMemory()
{
    appPrompts().message(this, QMessageBox::Critical, tr("Hotspot Editor"), tr("Out of memory!"),
                                       QMessageBox::Ok, QMessageBox::Ok);
    // m_closing stops setCurrentImage() from loading another picture while the dialog is on its
    // way out.
    m_closing = true;
    // Queued so the dialog closes only after the caller, which is still using the painter images,
    // has returned.
    QMetaObject::invokeMethod(this, &DialogObjectHotspot::reject, Qt::QueuedConnection);
}

void DialogObjectHotspot::setCurrentImage(int entry)
{
    // An entry out of range, such as -1 from a cleared box, falls back to grid index 0.
    const int gridIndex = entry >= 0 && entry < m_imageBox->count() ? m_imageBox->itemData(entry, dataRole).toInt() : 0;
    if (gridIndex == m_shownPicture || m_closing)
        return;
    // The mask of the picture being left is staged before it is replaced by the next one.
    saveCurrentHotspot();
    showPicture(gridIndex);
}

bool DialogObjectHotspot::showPicture(int gridIndex)
{
    // Drops the old image first so its memory is free before the next picture is loaded.
    m_painter->image = QImage();
    BwImage *picture = nullptr;
    const QSharedPointer<BwObjectImage> slot = m_project->image(gridIndex);
    {
        // The progress dialog is scoped to the load so it closes as soon as the picture is in
        // memory.
        BwProgressDialog progress(this);
        if (slot)
            picture = slot->getImage(progress.getProgress());
    }
    // A missing or empty picture is replaced by a transparent 100 by 100 image so the painter
    // always has something to draw on.
    if (!picture || picture->isNull()) {
        delete picture;
        picture = new BwImage(100, 100, BwImageFormat8, BwColor(0, 0, 0, 0));
    }
    // A null result after converting to 32-bit RGB is taken as a failed allocation.
    QImage converted = picture->toQImage().convertToFormat(QImage::Format_RGB32);
    delete picture;
    if (converted.isNull()) {
        outOfMemory();
        return false;
    }
    // The overlay and the mask have the size of the picture, so a mask pixel and a picture pixel
    // at the same place always match.
    QImage overlay(converted.size(), QImage::Format_RGB32);
    QImage mask(converted.size(), QImage::Format_RGB32);
    if (overlay.isNull() || mask.isNull()) {
        outOfMemory();
        return false;
    }
    m_painter->image = converted;
    m_painter->overlay = overlay;
    m_painter->hotspot = mask;
    m_painter->setZoom(0);

    QString problem;
    const HotspotStorage::MaskLoad loaded = HotspotStorage::loadMask(slot.get(), &m_painter->hotspot, &problem);
    // Remembers a mask from a file of the wrong size or one that could not be read so that
    // saveCurrentHotspot() keeps that file unless the user paints.
    m_maskFromBadFile = loaded == HotspotStorage::MaskLoad::WrongSize || loaded == HotspotStorage::MaskLoad::Unreadable;
    m_painter->maskPainted = false;
    m_shownPicture = gridIndex;
    m_painter->hotspotToOverlay();
    m_painter->update();
    if (!problem.isEmpty())
        warn(tr("Hotspot Editor"), problem);
    return true;
}

int DialogObjectHotspot::activeArea() const
{
    return m_painter->currentHotspot;
}

void DialogObjectHotspot::setAreaFields(const HotspotItem &item)
{
    m_areaTitle->setText(item.title);
    m_areaUrl->setText(item.url);
    m_areaTarget->setText(item.target);
}

void DialogObjectHotspot::takeAreaFields(HotspotItem *item) const
{
    item->title = m_areaTitle->text();
    item->url = m_areaUrl->text();
    item->target = m_areaTarget->text();
}

void DialogObjectHotspot::addHotspot(int number)
{
    // A number of 0 asks for a new one: first the next new number, then the lowest free one.
    if (number == 0)
        number = m_records.newAreaNumber();
    if (number == 0)
        number = m_records.lowestFreeAreaNumber();
    // 0 after both tries means no area number is free.
    if (number == 0) {
        warn(tr("Hotspot Editor"), tr("All 255 area hotspots are in use."));
        return;
    }
    // An existing number keeps its record and fields; it is only made active.
    if (!m_records.areas.contains(number))
        m_records.areas.insert(number, HotspotItem());
    updateHotspotCombobox();
    setActiveHotspot(number);
    m_painter->setTool(PaintTool(m_areaTool));
}

void DialogObjectHotspot::setActiveHotspot(int number)
{
    // Repeated calls with the current number do nothing, which also ends echoes from the id box
    // and the erase button.
    if (number == activeArea())
        return;
    // Numbers below 1 switch to erasing; the fields of the current area stay in the edits.
    if (number < 1) {
        m_eraseButton->setChecked(true);
    } else {
        // Saves the fields of the area being left into its record before the edits show the next
        // area.
        if (m_records.areas.contains(activeArea()))
            takeAreaFields(&m_records.areas[activeArea()]);
        if (m_records.areas.contains(number))
            setAreaFields(m_records.areas.value(number));
        updateHotspotCombobox();
        m_eraseButton->setChecked(false);
        const int entry = m_areaIdBox->findData(number, dataRole);
        const bool wasUpdating = m_updating;
        // Raising m_updating makes cbHotspotIdChanged() ignore the index change made here, and
        // restoring the old value keeps an outer update guarded.
        m_updating = true;
        m_areaIdBox->setCurrentIndex(entry);
        m_updating = wasUpdating;
    }
    // Clamped to 0..255 because the painter stores the area number in one byte; 0 is the erase
    // value.
    m_painter->currentHotspot = quint8(qBound(0, number, 255));
    m_painter->hotspotToOverlay();
    m_painter->update();
}

void DialogObjectHotspot::setEraseMode(bool on)
{
    if (on) {
        setActiveHotspot(0);
        return;
    }
    // Leaving erase mode goes back to the area shown in the id box, or to area 1 when the box has
    // no valid entry.
    const int number = m_areaIdBox->currentData(dataRole).toInt();
    setActiveHotspot(number < 1 ? 1 : number);
}

void DialogObjectHotspot::cbHotspotIdChanged(int entry)
{
    // Index changes made while the box is being filled or set from code are not user choices and
    // are ignored.
    if (m_updating)
        return;
    const int number = entry >= 0 ? m_areaIdBox->itemData(entry, dataRole).toInt() : -1;
    if (entry >= 0 && number >= 0)
        setActiveHotspot(number);
}

void DialogObjectHotspot::updateHotspotFields()
{
    if (m_records.areas.contains(activeArea()))
        takeAreaFields(&m_records.areas[activeArea()]);
    updateHotspotCombobox();
}

void DialogObjectHotspot::updateHotspotCombobox()
{
    // Guards against reentry, since clearing and filling the box emit index changes that lead back
    // here through the id box handler.
    if (m_updating)
        return;
    m_updating = true;
    m_areaIdBox->clear();
    const int highest = m_records.highestAreaNumber();
    // Lists only existing areas, in rising number order, each entry carrying its number in
    // dataRole for findData() and cbHotspotIdChanged().
    for (int n = 1; n <= highest; ++n) {
        if (!m_records.areas.contains(n))
            continue;
        const QString title = shortenString(hotspotPlainTitle(m_records.areas.value(n).title), 30);
        // Area 4 titled "Door" gives "4 - Door"; area 4 with no title gives "Hotspot 4".
        m_areaIdBox->addItem(title.isEmpty() ? tr("Hotspot %1").arg(n) : QStringLiteral("%1 - ").arg(n) + title, n);
    }
    const int entry = m_areaIdBox->findData(activeArea(), dataRole);
    if (entry >= 0 && entry != m_areaIdBox->currentIndex())
        m_areaIdBox->setCurrentIndex(entry);
    // With no area at all, painting is switched off and the area fields, erase, delete and tool
    // buttons are disabled until one is added.
    const bool any = m_areaIdBox->count() > 0;
    if (!any)
        m_painter->setTool(PaintToolNone);
    for (QWidget *widget : std::initializer_list<QWidget *>{m_areaTitle, m_areaUrl, m_areaTarget, m_eraseButton,
                                                            m_areaDeleteButton})
        widget->setEnabled(any);
    for (QAbstractButton *button : m_toolGroup->buttons())
        button->setEnabled(any);
    m_updating = false;
}

void DialogObjectHotspot::deleteHotspot(int number)
{
    if (m_shownPicture < 0)
        return;
    // Pixels of the number become area 0; they stay touched so that a mask
    // loaded from a file is written back without them.
    QImage &mask = m_painter->hotspot;
    bool changed = false;
    // The area number sits in bits 16 to 23 of each pixel; for number 3 a pixel 0xff030000 becomes
    // 0xff000000, which is area 0 but still nonzero and so still touched.
    for (int y = 0; y < mask.height(); ++y) {
        auto *words = reinterpret_cast<quint32 *>(mask.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            if (words[x] != 0 && int((words[x] >> 16) & 0xff) == number) {
                words[x] = 0xff000000u;
                changed = true;
            }
        }
    }
    if (changed)
        m_painter->maskPainted = true;
    m_painter->hotspotToOverlay();
    m_painter->update();
    // The record is removed after the pixels so the mask and the records agree before the id box
    // is rebuilt.
    m_records.areas.remove(number);
    updateHotspotCombobox();
    // With areas left, the lowest remaining number becomes active; with none, the edits are
    // cleared.
    if (m_records.areas.isEmpty()) {
        setAreaFields(HotspotItem());
    } else {
        setActiveHotspot(m_records.areas.firstKey());
    }
    emit hotspotDeleted();
}

void DialogObjectHotspot::deleteAreaHSClicked()
{
    deleteHotspot(activeArea());
}

void DialogObjectHotspot::areaHotspotEnable()
{
    // The whole area group follows the enable box, and the picture box is rebuilt only while it is
    // on.
    m_areaGroup->setEnabled(m_enableBox->isChecked());
    if (m_enableBox->isChecked())
        reuseChanged();
}

void DialogObjectHotspot::areaHotspotEditingFinished()
{
    m_model->updateView();
}

void DialogObjectHotspot::reuseChanged()
{
    m_imageBox->clear();
    const int reuse = getReuseFlag();
    const int columns = m_project->columns, rows = m_project->rows, states = m_project->states;
    // A ticked reuse bit collapses that dimension to a single entry, so one mask serves every
    // column, row or state.
    const int c = (reuse & reuseColumnBit) ? 1 : columns;
    const int r = (reuse & reuseRowBit) ? 1 : rows;
    const int s = (reuse & reuseStateBit) ? 1 : states;
    for (int k = 0; k < s; ++k) {
        for (int j = 0; j < r; ++j) {
            for (int i = 0; i < c; ++i) {
                QString text;
                // The label names only the dimensions that still vary; with every bit ticked the
                // single entry reads "all".
                if (s > 1)
                    text = tr("State %L1").arg(k);
                if (r != 1) {
                    if (!text.isEmpty())
                        text += QLatin1Char(',');
                    text += tr("Row %L1").arg(j);
                }
                if (c != 1) {
                    if (!text.isEmpty())
                        text += QLatin1Char(',');
                    text += tr("Column %L1").arg(i);
                }
                if (text.isEmpty())
                    text = tr("all");
                // The grid index always uses the full column and row counts: with 4 columns and 3
                // rows, state 1, row 0, column 2 gives 2 + 4 * (0 + 3 * 1) = 14.
                m_imageBox->addItem(text, i + columns * (j + rows * k));
            }
        }
    }
}

int DialogObjectHotspot::chosenAreaEntry() const
{
    return m_areaIdBox->currentIndex();
}

void DialogObjectHotspot::showAreaField(int column, int number, const QString &text)
{
    // Columns 3, 4 and 5 are title, URL and target; other columns do not belong to the area edits
    // and are ignored.
    switch (column) {
    case 3:
        m_areaTitle->setText(text);
        // A new title also relabels the current id box entry so the box and the edit stay in step.
        m_areaIdBox->setItemText(m_areaIdBox->currentIndex(), HotspotModel::areaLabel(number, text));
        break;
    case 4:
        m_areaUrl->setText(text);
        break;
    case 5:
        m_areaTarget->setText(text);
        break;
    default:
        break;
    }
}
