// Point and polygon hotspots: adding, choosing, the fields of the current
// hotspot, the list beside the view and deleting.
#include "hotspots/dialogobjecthotspot.h"

#include "foundation/bwtexthelpers.h"
#include "hotspots/hotspotimagewidget.h"
#include "hotspots/hotspotmodel.h"
#include "project/bwobjectproject.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

namespace {

// Each list entry carries the record id and whether it is a point or a polygon, the pair used to
// find its entry again.
constexpr int idRole = Qt::UserRole;
constexpr int kindRole = Qt::UserRole + 1;
constexpr int pointKind = 1;
constexpr int polyKind = 2;

// "<id> title", the id read left to right in every language and the whole
// in the direction of the title.
QString entryText(const QString &id, const QString &title)
{
    // The id is wrapped in angle brackets and kept left to right; the full text then takes the
    // direction of its first strong character.
    const QString marked = leftToRightRun(QLatin1Char('<') + id + QLatin1Char('>'));
    return title.isEmpty() ? marked : firstStrongRun(marked + QLatin1Char(' ') + title);
}

} // namespace

BwPointHotspot *DialogObjectHotspot::currentPointHotspot() const
{
    return m_view->currentPointHotspot();
}

BwPolyHotspot *DialogObjectHotspot::currentPolyHotspot() const
{
    return m_view->currentPolyHotspot();
}

QListWidgetItem *DialogObjectHotspot::addListEntry(int kind, const QString &id, const QString &title)
{
    // The icon tells point entries from polygon entries; the title is empty when the entry is
    // first added.
    auto *entry = new QListWidgetItem(
        QIcon(kind == pointKind ? QStringLiteral(":/images/draw_pointHS.png") : QStringLiteral(":/images/draw_polyHS.png")),
        entryText(id, title));
    entry->setData(idRole, id);
    entry->setData(kindRole, kind);
    m_hsList->addItem(entry);
    return entry;
}

void DialogObjectHotspot::addPointOrPoly(bool point, const QString &id, bool makeCurrent)
{
    QListWidgetItem *entry = addListEntry(point ? pointKind : polyKind, id);
    if (point) {
        // The record is owned by m_records and freed by the delete handlers below.
        auto *record = new BwPointHotspot;
        record->id = id;
        m_records.points.append(record);
        if (makeCurrent)
            m_view->setCurrentPointHotspot(record);
    } else {
        auto *record = new BwPolyHotspot;
        record->id = id;
        m_records.polys.append(record);
        if (makeCurrent)
            m_view->setCurrentPolyHotspot(record);
    }
    // Without makeCurrent the current hotspot and the list selection stay as they are; only the
    // table view is refreshed.
    if (!makeCurrent) {
        m_model->updateView();
        return;
    }
    {
        // Blocked so that selecting the new entry does not run slotHSListClicked(), which would
        // search the records again.
        const QSignalBlocker blocker(m_hsList);
        m_hsList->setCurrentItem(entry);
    }
    m_view->update();
    emit m_view->currentHotspotChanged();
    updatePointDataToUI();
}

void DialogObjectHotspot::addPointHSClicked()
{
    addPointOrPoly(true, m_records.newPointId(), true);
}

void DialogObjectHotspot::addPolyHSClicked()
{
    addPointOrPoly(false, m_records.newPolyId(), true);
}

void DialogObjectHotspot::addPointHSWithId(const QString &id)
{
    addPointOrPoly(true, id, true);
}

void DialogObjectHotspot::addPointHotspot()
{
    addPointOrPoly(true, m_records.newPointId(), false);
}

void DialogObjectHotspot::addPolyHotspot()
{
    addPointOrPoly(false, m_records.newPolyId(), false);
}

void DialogObjectHotspot::updatePointDataToUI()
{
    BwPointHotspot *point = currentPointHotspot();
    BwPolyHotspot *poly = currentPolyHotspot();
    const bool any = point || poly;
    for (QLineEdit *field : {m_idEdit, m_skinIdEdit, m_titleEdit, m_urlEdit, m_targetEdit})
        field->setEnabled(any);
    emit setLabelsEnabled(any);

    // The reuse boxes are cleared first so a point or no hotspot never shows the ticks of the
    // polygon shown before; they are visible only for polygons.
    for (QCheckBox *box : {m_reuseInRows, m_reuseInColumns, m_reuseForState}) {
        box->setChecked(false);
        box->setVisible(poly != nullptr);
    }
    for (QWidget *widget : std::initializer_list<QWidget *>{m_skinIdLabel, m_skinIdEdit, m_hintsLabel, m_hintColumns})
        widget->setVisible(point != nullptr);
    // The row hint is shown only for a point and only when the project has more than one row.
    m_hintRows->setVisible(point && m_project->rows > 1);

    auto show = [this](const QString &id, const QString &title, const QString &url, const QString &target,
                       const QString &skinId) {
        m_idEdit->setText(id);
        m_titleEdit->setText(title);
        m_urlEdit->setText(url);
        m_targetEdit->setText(target);
        m_skinIdEdit->setText(skinId);
    };
    if (point) {
        show(point->id, point->title, point->url, point->target, point->skinId);
    } else if (poly) {
        show(poly->id, poly->title, poly->url, poly->target, poly->skinId);
        m_reuseInRows->setChecked(poly->reuseRow);
        m_reuseInColumns->setChecked(poly->reuseColumn);
        m_reuseForState->setChecked(poly->reuseState);
    } else {
        // With no current hotspot every field shows "-" and is disabled above.
        const QString none = QStringLiteral("-");
        show(none, none, none, none, none);
    }
    m_model->updateView();
}

void DialogObjectHotspot::renewListEntries(int kind, const QString &oldId, const QString &id, const QString &title)
{
    // Every entry of the kind with the old id is renamed, so an id changed in the edit is followed
    // by its list entry.
    for (int i = 0; i < m_hsList->count(); ++i) {
        QListWidgetItem *entry = m_hsList->item(i);
        if (entry->data(kindRole).toInt() == kind && entry->data(idRole).toString() == oldId) {
            entry->setText(entryText(id, title));
            entry->setData(idRole, id);
        }
    }
}

void DialogObjectHotspot::updatePointUIToData()
{
    // Generic over both record types; returns the id held before the edit so the list entry can
    // still be found by it.
    auto take = [this](auto *record) {
        const QString oldId = record->id;
        record->id = m_idEdit->text();
        record->title = m_titleEdit->text();
        record->url = m_urlEdit->text();
        record->target = m_targetEdit->text();
        record->skinId = m_skinIdEdit->text();
        return oldId;
    };
    if (BwPointHotspot *point = currentPointHotspot()) {
        const QString oldId = take(point);
        renewListEntries(pointKind, oldId, point->id, point->title);
    } else if (BwPolyHotspot *poly = currentPolyHotspot()) {
        const QString oldId = take(poly);
        poly->reuseRow = m_reuseInRows->isChecked();
        poly->reuseColumn = m_reuseInColumns->isChecked();
        poly->reuseState = m_reuseForState->isChecked();
        renewListEntries(polyKind, oldId, poly->id, poly->title);
    }
    m_view->update();
}

void DialogObjectHotspot::checkId()
{
    const QString text = m_idEdit->text();
    auto check = [&](const auto *current) {
        // An id that is taken or empty is undone by putting back the id the record holds, then the
        // user is warned.
        if (!m_records.idFree(current, text)) {
            m_idEdit->setText(current->id);
            warnIdNotFree();
        }
    };
    if (BwPointHotspot *point = currentPointHotspot())
        check(point);
    else if (BwPolyHotspot *poly = currentPolyHotspot())
        check(poly);
}

void DialogObjectHotspot::warnIdNotFree()
{
    warn(tr("Warning"), tr("The hotspot id must be unique and not empty!"));
}

void DialogObjectHotspot::slotHSListClicked(QListWidgetItem *current, QListWidgetItem *)
{
    if (!current)
        return;
    // Blocked so that the view's change signal does not run slotCurrentHotspotChanged() and
    // reselect the list while this click is handled.
    const QSignalBlocker blocker(m_hsList);
    const QString id = current->data(idRole).toString();
    if (current->data(kindRole).toInt() == pointKind) {
        for (BwPointHotspot *point : std::as_const(m_records.points)) {
            if (point->id == id) {
                m_view->setCurrentPointHotspot(point);
                m_view->update();
                emit m_view->currentHotspotChanged();
            }
        }
    } else {
        for (BwPolyHotspot *poly : std::as_const(m_records.polys)) {
            if (poly->id == id) {
                m_view->setCurrentPolyHotspot(poly);
                m_view->update();
                emit m_view->currentHotspotChanged();
            }
        }
    }
    updatePointDataToUI();
}

void DialogObjectHotspot::slotCurrentHotspotChanged()
{
    const QSignalBlocker blocker(m_hsList);
    // The selection is cleared first so nothing stays selected when the current hotspot has no
    // entry or there is none.
    m_hsList->setCurrentItem(nullptr);
    BwPointHotspot *point = currentPointHotspot();
    BwPolyHotspot *poly = currentPolyHotspot();
    m_deleteHsButton->setEnabled(point || poly);
    // With no point the kind is polygon, and with neither the id is empty, so no entry is searched
    // for.
    const int kind = point ? pointKind : polyKind;
    const QString id = point ? point->id : poly ? poly->id : QString();
    if (point || poly) {
        for (int i = 0; i < m_hsList->count(); ++i) {
            QListWidgetItem *entry = m_hsList->item(i);
            if (entry->data(kindRole).toInt() == kind && entry->data(idRole).toString() == id)
                m_hsList->setCurrentItem(entry);
        }
    }
    updatePointDataToUI();
}

void DialogObjectHotspot::deletePointPolyHSClicked()
{
    QListWidgetItem *entry = m_hsList->currentItem();
    // Nothing happens without a selected entry or when the user does not answer Yes.
    if (!entry || ask(tr("Delete Hotspot"), tr("Are you sure?")) != QMessageBox::Yes)
        return;
    if (entry->data(kindRole).toInt() == pointKind) {
        BwPointHotspot *point = currentPointHotspot();
        if (!point)
            return;
        // The view's current pointer is cleared before the record is freed so it never points at
        // deleted memory.
        m_view->setCurrentPointHotspot(nullptr);
        m_records.points.removeOne(point);
        delete point;
    } else {
        BwPolyHotspot *poly = currentPolyHotspot();
        if (!poly)
            return;
        m_view->setCurrentPolyHotspot(nullptr);
        m_records.polys.removeOne(poly);
        delete poly;
    }
    m_view->update();
    emit m_view->currentHotspotChanged();
    // The list entry is taken out and freed last, after the view has been told about the change.
    delete m_hsList->takeItem(m_hsList->row(entry));
}

void DialogObjectHotspot::hotspotListSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    m_deleteSelectedButton->setEnabled(m_table->selectionModel()->hasSelection());
}

void DialogObjectHotspot::removeListEntries(int kind, const QString &id)
{
    for (int i = m_hsList->count() - 1; i >= 0; --i) {
        QListWidgetItem *entry = m_hsList->item(i);
        if (entry->data(kindRole).toInt() == kind && entry->data(idRole).toString() == id)
            delete m_hsList->takeItem(i);
    }
}

void DialogObjectHotspot::deleteHotspots()
{
    if (ask(tr("Delete Hotspot(s)"), tr("Are you sure?")) != QMessageBox::Yes)
        return;
    QList<int> rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        rows << index.row();
    // Table rows list points first, then polygons, then areas in rising number order; sorted rows
    // are removed from the highest down so lower rows keep their meaning.
    std::sort(rows.begin(), rows.end());
    BwPointHotspot *point = currentPointHotspot();
    BwPolyHotspot *poly = currentPolyHotspot();
    const int pointRow = int(m_records.points.indexOf(point));
    const int polyRow = int(m_records.polys.indexOf(poly));
    // A polygon row is offset by the number of points; any current hotspot among the selected rows
    // is cleared before its record is freed.
    const bool pointSelected = point && rows.contains(pointRow);
    const bool polySelected = poly && rows.contains(polyRow + int(m_records.points.size()));
    if (pointSelected)
        m_view->setCurrentPointHotspot(nullptr);
    if (polySelected)
        m_view->setCurrentPolyHotspot(nullptr);

    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        const int row = *it;
        const int points = int(m_records.points.size());
        const int polys = int(m_records.polys.size());
        if (row < points) {
            BwPointHotspot *record = m_records.points.takeAt(row);
            removeListEntries(pointKind, record->id);
            delete record;
        } else if (row < points + polys) {
            BwPolyHotspot *record = m_records.polys.takeAt(row - points);
            removeListEntries(polyKind, record->id);
            delete record;
        } else if (row - points - polys < m_records.areas.size()) {
            deleteHotspot(std::next(m_records.areas.constBegin(), row - points - polys).key());
        }
    }
    if (pointSelected || polySelected) {
        m_view->update();
        emit m_view->currentHotspotChanged();
    }
    m_model->updateView();
    m_deleteSelectedButton->setEnabled(false);
}

void DialogObjectHotspot::showHSContextMenu(const QPoint &position)
{
    // The menu is offered only over an entry, and is placed from viewport coordinates turned into
    // screen ones.
    if (!m_hsList->itemAt(position))
        return;
    QMenu menu(this);
    QAction *remove = menu.addAction(QIcon(QStringLiteral(":/images/actions/remove.png")), tr("Delete hotspot"));
    if (menu.exec(m_hsList->viewport()->mapToGlobal(position)) == remove)
        deletePointPolyHSClicked();
}

void DialogObjectHotspot::showPointField(int column, const QString &text)
{
    QLineEdit *fields[] = {nullptr, m_idEdit, m_skinIdEdit, m_titleEdit, m_urlEdit, m_targetEdit};
    // Columns 1 to 5 map to id, skin id, title, URL and target; column 0 has no edit and is
    // ignored with every other column.
    if (column > 0 && column < 6)
        fields[column]->setText(text);
}
