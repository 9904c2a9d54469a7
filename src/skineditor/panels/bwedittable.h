#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QVector>
#include <QWidget>

class QPainter;

// A self-painted table for short ordered lists edited in dialogs: a header,
// one row per object with a drag handle and a delete button, and an add row
// below the last object. Texts and edits come from the subclass.
class BwEditTable : public QWidget
{
    Q_OBJECT

public:
    struct ColumnData
    {
        int width = 0;
        float ratio = 0.0f;
        QString title;
    };

    explicit BwEditTable(QWidget *parent = nullptr);

    void addColumn(const QString &title, int width);
    void calculateColumnRatios();
    // Fixes the height so that the header, every row and the add row show.
    void updateTableHeight();

    int rowCount() const { return m_rowCount; }
    const QList<int> &selectedRows() const { return m_selectedRows; }
    int columnCount() const { return m_columns.size(); }
    int columnWidth(int column) const { return m_columns.at(column).width; }
    int tableWidth() const { return m_tableWidth; }
    // The row under a widget y: -1 the header, rowCount() the add row.
    int rowAt(int y) const { return y / rowHeight - 1; }

    static constexpr int rowHeight = 24;
    static constexpr int handleWidth = 12;
    static constexpr int buttonWidth = 16;

public slots:
    virtual void showContextMenu(const QPoint &pos);

signals:
    void selectionChanged();

protected:
    virtual QString getValueForRowColumn(int row, int column) = 0;
    // Row rowCount() asks for a new object.
    virtual void openEditor(int row) = 0;
    virtual void deleteElement(int row) = 0;
    // Moves row from to the insertion position to, counted before it is taken out.
    virtual void rearrangeElement(int from, int to) = 0;

    void paintHeader(QPainter *painter);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    bool draggingRow() const { return m_draggingRow; }
    bool resizingColumn() const { return m_resizingColumn; }

    QString m_rowName;
    bool m_multiSelection = false;
    QList<int> m_selectedRows;
    int m_anchorRow = -1;
    int m_rowCount = 0;
    int m_hoverRow = -1;
    int m_editRow = -1;
    bool m_keepSelection = false;

private:
    // Index of the inner column border within the grip at x, or -1.
    int columnBorderAt(int x) const;
    void paintRowTexts(QPainter *painter, int row, int top, const QColor &color);

    QVector<ColumnData> m_columns;
    int m_tableWidth = handleWidth + buttonWidth + 1;
    QImage m_handle;
    QImage m_handleFaded;
    QImage m_deleteInactive;
    QImage m_deleteInactiveFaded;
    QImage m_deleteActive;
    QImage m_addInactive;
    QImage m_addActive;
    bool m_hoverButton = false;
    bool m_draggingRow = false;
    int m_dragRow = -1;
    int m_dragStartY = 0;
    int m_dragY = 0;
    bool m_resizingColumn = false;
    int m_resizedColumn = -1;
    int m_resizeStartX = 0;
    int m_resizeStartWidth = 0;
    int m_resizeStartLastWidth = 0;
};
