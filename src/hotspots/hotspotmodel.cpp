/*
 * Presents the editor's hotspot records as a flat table whose rows are the point hotspots, then
 * the polygon hotspots, then the areas, and whose columns are the type and the text fields. Row
 * counts and cells are computed from the records on every call, so rows keep nothing, and
 * updateView resets the whole model after records are added or removed. Edits write straight into
 * the records. They keep point and polygon ids free according to the records' idFree, and refresh
 * the matching field in the editor when the edited hotspot is the one it shows.
 */
#include "hotspots/hotspotmodel.h"

#include "foundation/bwtexthelpers.h"
#include "hotspots/dialogobjecthotspot.h"
#include "hotspots/hotspotrecords.h"

namespace {

// Table columns in display order; ColumnCount is their number, six.
enum Column { ColumnType, ColumnId, ColumnSkinId, ColumnTitle, ColumnUrl, ColumnTarget, ColumnCount };

// The text fields of a point or polygon hotspot by column; null for the type.
template <class Record>
QString *recordField(Record *record, int column)
{
    switch (column) {
    case ColumnId:
        return &record->id;
    case ColumnSkinId:
        return &record->skinId;
    case ColumnTitle:
        return &record->title;
    case ColumnUrl:
        return &record->url;
    case ColumnTarget:
        return &record->target;
    default:
        return nullptr;
    }
}

} // namespace

// The editor is the QObject parent, so the model is deleted with it.
HotspotModel::HotspotModel(DialogObjectHotspot *editor)
    : QAbstractTableModel(editor)
    , m_editor(editor)
{
}

QString HotspotModel::areaLabel(int number, const QString &title)
{
    // Number 3 with title "Lobby" gives "3 - Lobby", and with an empty title gives "Hotspot 3".
    return title.isEmpty() ? QStringLiteral("Hotspot %1").arg(number) : QStringLiteral("%1 - ").arg(number) + title;
}

int HotspotModel::rowCount(const QModelIndex &) const
{
    const HotspotRecords &records = m_editor->records();
    // The parent index is ignored because the table is flat; the count is the sum of the three
    // collections.
    return int(records.points.size() + records.polys.size() + records.areas.size());
}

int HotspotModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant HotspotModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    switch (section) {
    case ColumnType:
        return tr("Type");
    case ColumnId:
        return tr("ID");
    case ColumnSkinId:
        return tr("Skin ID");
    case ColumnTitle:
        return tr("Title");
    case ColumnUrl:
        return tr("URL");
    case ColumnTarget:
        return tr("Target");
    default:
        return QVariant();
    }
}

Qt::ItemFlags HotspotModel::flags(const QModelIndex &index) const
{
    // Invalid indexes are only enabled; the type column can be selected but not edited, and every
    // other column is editable.
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return Qt::ItemIsEnabled;
    if (index.column() == ColumnType)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QVariant HotspotModel::data(const QModelIndex &index, int role) const
{
    // Only the display and edit roles within the table give text, and the row bound is checked
    // against the live row count.
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || index.column() < 0 || index.column() >= ColumnCount
        || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    const QString text = cellText(index.row(), index.column());
    // The hotspots' own texts keep their order in a right-to-left table.
    return role == Qt::DisplayRole && index.column() != ColumnType ? firstStrongRun(text) : text;
}

QString HotspotModel::cellText(int row, int column) const
{
    const HotspotRecords &records = m_editor->records();
    const int points = int(records.points.size());
    const int polys = int(records.polys.size());
    // Rows map to collections by offset: with 2 points and 1 polygon, rows 0 and 1 are points, row
    // 2 is the polygon and row 3 is the first area.
    if (row < points + polys) {
        if (column == ColumnType)
            return row < points ? tr("Point") : tr("Polygon");
        const QString *field = row < points ? recordField(records.points[row], column)
                                            : recordField(records.polys[row - points], column);
        // field is non-null here because the type column returned above and data bounds the
        // column.
        return *field;
    }
    // Areas are reached by stepping through the keyed collection in its iteration order, and the
    // key is the area's number.
    const auto area = std::next(records.areas.constBegin(), row - points - polys);
    switch (column) {
    case ColumnType:
        return tr("Area");
    case ColumnId:
        return areaLabel(area.key(), area->title);
    case ColumnSkinId:
        // Areas have no skin id, and the last case covers the target column.
        return QString();
    case ColumnTitle:
        return area->title;
    case ColumnUrl:
        return area->url;
    default:
        return area->target;
    }
}

bool HotspotModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.row() < 0 || index.column() < 0 || !index.model() || role != Qt::EditRole
        || index.row() >= rowCount())
        return false;
    HotspotRecords &records = m_editor->records();
    const int row = index.row();
    const int points = int(records.points.size());
    const int polys = int(records.polys.size());
    const QString text = value.toString();
    // A point or polygon id edit is refused, with the editor's warning, when the new id isn't free
    // for that hotspot; other columns skip the check.
    if (row < points + polys) {
        const bool shown = row < points ? records.points[row] == m_editor->currentPointHotspot()
                                        : records.polys[row - points] == m_editor->currentPolyHotspot();
        QString *field = row < points ? recordField(records.points[row], index.column())
                                      : recordField(records.polys[row - points], index.column());
        const bool idFree = index.column() != ColumnId
            || (row < points ? records.idFree(records.points[row], text)
                             : records.idFree(records.polys[row - points], text));
        if (!idFree) {
            m_editor->warnIdNotFree();
            return false;
        }
        if (field) {
            *field = text;
            if (shown)
                m_editor->showPointField(index.column(), text);
        }
    } else {
        const int position = row - points - polys;
        auto area = std::next(records.areas.begin(), position);
        // An area counts as shown when the editor's chosen area entry equals its position in the
        // area collection.
        const bool shown = m_editor->chosenAreaEntry() == position;
        switch (index.column()) {
        case ColumnTitle:
            area->title = text;
            break;
        case ColumnUrl:
            area->url = text;
            break;
        case ColumnTarget:
            area->target = text;
            break;
        // Other area columns are not stored, yet the shown editor field is still told and
        // dataChanged is emitted.
        default:
            break;
        }
        if (shown)
            m_editor->showAreaField(index.column(), area.key(), text);
    }
    emit dataChanged(index, index);
    return true;
}

void HotspotModel::updateView()
{
    // An empty reset pair makes views drop and re-read every row and column.
    beginResetModel();
    endResetModel();
}
