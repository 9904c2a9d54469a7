#pragma once

#include <QAbstractTableModel>

class DialogObjectHotspot;

// The "Hotspot List" table: one row per point, polygon and area hotspot of
// the editor's records, in that order; the text columns are editable and
// shown isolated, edited as typed.
class HotspotModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit HotspotModel(DialogObjectHotspot *editor);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Refuses, with the editor's warning, an id that is empty or that
    // another hotspot of the same kind has.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Reloads every row after the records changed.
    void updateView();

    // "%1 - title", or "Hotspot %1" without a title.
    static QString areaLabel(int number, const QString &title);

private:
    // The cell's text as typed (or, for the type, as named).
    QString cellText(int row, int column) const;

    DialogObjectHotspot *m_editor;
};
