/*
 * Draws capture progress as a dial: one ring of dots per row and one dot per column, coloured by
 * the image (capture) position, with a grey marker at the table position and the percent done in
 * the centre. Both positions come from the window's sequence and its host when they exist, else
 * from the view's own position, whose range updateRowsColumns copies from the project. The three
 * slots only schedule a repaint, so paintEvent and percent always read the current positions.
 */
#include "capture/widgets/bwturntableview.h"

#include "capture/bwturntablecontrol.h"
#include "capture/bwturntablesequence.h"
#include "capture/widgets/dlgobjectcontrol.h"
#include "project/bwobjectproject.h"

#include <QPainter>

#include <cmath>

namespace {

// Ring radius of row k: 0.9 R for row 0, further in for later rows.
double ringRadius(double radius, int k, int rows)
{
    // With R = 100 and rows = 4: row 0 gives 90, row 3 gives 100 * 0.9 * (0.5 + 0.5 * 1/4) =
    // 56.25, so rings never shrink below 0.45 R.
    return radius * 0.9 * (0.5 + 0.5 * double(rows - k) / double(rows));
}

// Flat index, state-major, then row, then column: rows = 2, columns = 8 at state 1, row 0, column
// 3 gives ((2 * 1) + 0) * 8 + 3 = 19.
int positionIndex(const BwTurntablePosition &p)
{
    return ((p.rows * p.state) + p.row) * p.columns + p.column;
}

} // namespace

BwTurnTableView::BwTurnTableView(DlgObjectControl *window, QWidget *parent)
    : QWidget(parent), m_window(window)
{
    // Fixed 200 x 200, so paintEvent works with a centre of (100, 100) and a radius of 100.
    setFixedSize(200, 200);
}

const BwTurntablePosition &BwTurnTableView::imagePos() const
{
    // Falls back to m_ownPos when there is no window or no sequence.
    if (m_window && m_window->sequence())
        return m_window->sequence()->capturePos;
    return m_ownPos;
}

const BwTurntablePosition &BwTurnTableView::tablePos() const
{
    // A sequence without a host also falls back to m_ownPos.
    if (m_window && m_window->sequence() && m_window->sequence()->host())
        return m_window->sequence()->host()->tablePos;
    return m_ownPos;
}

void BwTurnTableView::updateRowsColumns()
{
    if (m_window && m_window->project()) {
        const BwObjectProject *project = m_window->project();
        // Only the range is taken from the project; without a project, m_ownPos keeps its previous
        // range.
        m_ownPos.setRange(project->columns, project->rows, project->states);
    }
    update();
}

void BwTurnTableView::currentTableChanged(int, int, int)
{
    update();
}

void BwTurnTableView::currentImageChanged(int, int, int)
{
    update();
}

double BwTurnTableView::percent() const
{
    const BwTurntablePosition &table = tablePos();
    const BwTurntablePosition &image = imagePos();
    // Both position spaces are summed and scaled by 0.01, so the division yields percent: two 2 x
    // 8 x 1 spaces give total 0.32, and indices 3 and 4 give 7 / 0.32 = 21.875.
    const double total = 0.01 * (table.rows * table.columns * table.states)
                         + 0.01 * (image.rows * image.columns * image.states);
    // An empty range on both sides would divide by zero, so it reports 0 instead.
    if (total <= 0)
        return 0;
    return (positionIndex(table) + positionIndex(image)) / total;
}

void BwTurnTableView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const int cx = width() / 2;
    const int cy = height() / 2;
    const double radius = qMin(cx, cy);
    const auto at = [&](double r, int column, int columns) {
        // qMax keeps zero columns from dividing by zero; angle 0 is 12 o'clock and angles grow
        // clockwise, because x uses sin and y uses -cos on a y-down screen.
        const double angle = 2 * M_PI * column / qMax(1, columns);
        return QPointF(std::sin(angle) * r, -std::cos(angle) * r);
    };

    const BwTurntablePosition &table = tablePos();
    // qMax(1, rows) guards ringRadius's division when the table position has no rows.
    const QPointF mark = at(ringRadius(radius, table.row, qMax(1, table.rows)), table.column, table.columns);
    painter.setPen(QColor(128, 128, 128));
    painter.setBrush(QColor(128, 128, 128));
    painter.drawEllipse(QRect(int(cx + mark.x() - 5), int(cy + mark.y() - 5), 10, 10));

    const BwTurntablePosition &image = imagePos();
    // The loop runs only for rows > 0, so ringRadius here never divides by zero.
    for (int k = 0; k < image.rows; ++k) {
        for (int c = 0; c < image.columns; ++c) {
            QColor color(0, 0, 0);
            double size = 3.5;
            // Any state past the first counts every dot as done; otherwise earlier rows are done
            // and later rows stay black.
            if (k < image.row || image.state > 0) {
                color = QColor(0, 255, 0);
            } else if (k == image.row) {
                if (c < image.column) {
                    color = QColor(0, 255, 0);
                } else if (c == image.column) {
                    color = QColor(255, 0, 0);
                    // The current dot is drawn at double size, 7 instead of 3.5.
                    size = 7;
                } else {
                    color = QColor(128, 128, 128);
                }
            }
            const QPointF dot = at(ringRadius(radius, k, image.rows), c, image.columns);
            painter.setPen(color);
            painter.setBrush(color);
            painter.drawEllipse(QRect(int(dot.x() + cx - size / 2), int(cy + dot.y() - size / 2), int(size), int(size)));
        }
    }

    QFont font(QStringLiteral("helvetica"));
    font.setPointSize(16);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Centred over the whole widget, on top of the dots.
    painter.drawText(QRect(0, 0, width(), height()), Qt::AlignCenter, percentText());
}

QString BwTurnTableView::percentText() const
{
    // One decimal and the locale's percent sign after a space, e.g. 21.875 gives "21.9 %" in an
    // English locale.
    return QStringLiteral("%1 %2").arg(locale().toString(percent(), 'f', 1), locale().percent());
}
