// Renders the sample object movie: a lidded box with differently coloured,
// numbered faces on a turntable, photographed from 36 columns (10 degrees
// apart) and 3 rows (elevations). Files are named so that sorting them by
// name gives the grid order: column first, then row.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QVector3D>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

// Turns are 360/36 = 10 degrees apart.
constexpr int Columns = 36;
constexpr int Rows = 3;
constexpr int Width = 640;
constexpr int Height = 480;
// Camera tilt in degrees, one per row.
constexpr double Elevations[Rows] = {8.0, 24.0, 40.0};

struct Face
{
    // Corners in drawing order around the face.
    std::array<QVector3D, 4> corners;
    QColor color;
    QString label;
};

// A box 2 wide, 1.4 high and 1.2 deep standing on the turntable.
QVector<Face> boxFaces()
{
    // Half-width, full height and half-depth; the base sits at y = 0 on the plate, and there is no
    // bottom face.
    const float x = 1.0f, y = 1.4f, z = 0.6f;
    const QVector3D p[8] = {{-x, 0, -z}, {x, 0, -z}, {x, y, -z}, {-x, y, -z},
                            {-x, 0, z},  {x, 0, z},  {x, y, z},  {-x, y, z}};
    // The lid has an empty label, so render draws no text on it.
    return {
        {{p[4], p[5], p[6], p[7]}, QColor(214, 64, 52), QStringLiteral("1")},   // front
        {{p[1], p[0], p[3], p[2]}, QColor(52, 120, 214), QStringLiteral("3")},  // back
        {{p[5], p[1], p[2], p[6]}, QColor(60, 170, 80), QStringLiteral("2")},   // right
        {{p[0], p[4], p[7], p[3]}, QColor(235, 180, 40), QStringLiteral("4")},  // left
        {{p[7], p[6], p[2], p[3]}, QColor(230, 230, 225), QStringLiteral("")},  // lid
    };
}

QPointF project(const QVector3D &point, double turn, double elevation)
{
    // Angles are given in degrees and converted to radians here.
    const double a = turn * M_PI / 180.0;
    const double e = elevation * M_PI / 180.0;
    // Turn about the vertical axis, then tilt the camera.
    const double x = point.x() * std::cos(a) + point.z() * std::sin(a);
    const double z0 = -point.x() * std::sin(a) + point.z() * std::cos(a);
    // Shifts the box's mid-height (0.7) to the view centre before tilting.
    const double y0 = point.y() - 0.7;
    const double y = y0 * std::cos(e) - z0 * std::sin(e);
    const double z = y0 * std::sin(e) + z0 * std::cos(e);
    const double distance = 6.0;
    // Perspective with the camera 6 units away; a larger z is nearer and larger. E.g. the corner
    // (1, 1.4, 0.6) at turn 0 and elevation 8 gives x 1, y ≈ 0.610, z ≈ 0.692, scale ≈ 143.2, so
    // screen point ≈ (463.2, 152.7).
    const double scale = 760.0 / (distance - z);
    return QPointF(Width / 2.0 + x * scale, Height / 2.0 - y * scale);
}

// Average camera-space z of the four corners, using the same formula as project.
double depth(const Face &face, double turn, double elevation)
{
    const double a = turn * M_PI / 180.0;
    const double e = elevation * M_PI / 180.0;
    double sum = 0;
    for (const QVector3D &p : face.corners) {
        const double z0 = -p.x() * std::sin(a) + p.z() * std::cos(a);
        sum += (p.y() - 0.7) * std::sin(e) + z0 * std::cos(e);
    }
    return sum / 4.0;
}

QImage render(int column, int row)
{
    // Column 9 turns 90 degrees.
    const double turn = column * 360.0 / Columns;
    const double elevation = Elevations[row];
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(QColor(246, 246, 244));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // Turntable plate with a marker that turns with the object.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 120, 128));
    QPolygonF plate;
    // 72 points 5 degrees apart trace the plate's rim (radius 1.6) at floor height.
    for (int i = 0; i < 72; ++i) {
        const double a = i * 5.0;
        plate << project(QVector3D(1.6f * float(std::cos(a * M_PI / 180)), 0, 1.6f * float(std::sin(a * M_PI / 180))),
                         turn, elevation);
    }
    painter.drawPolygon(plate);

    QVector<Face> faces = boxFaces();
    // Ascending depth paints the farthest faces first, so nearer faces cover them.
    std::sort(faces.begin(), faces.end(),
              [&](const Face &a, const Face &b) { return depth(a, turn, elevation) < depth(b, turn, elevation); });
    QFont font = painter.font();
    font.setPixelSize(64);
    font.setBold(true);
    painter.setFont(font);
    for (const Face &face : faces) {
        QPolygonF polygon;
        for (const QVector3D &corner : face.corners)
            polygon << project(corner, turn, elevation);
        painter.setPen(QPen(QColor(40, 40, 40), 2));
        painter.setBrush(face.color);
        painter.drawPolygon(polygon);
        if (!face.label.isEmpty()) {
            painter.setPen(Qt::white);
            painter.drawText(polygon.boundingRect(), Qt::AlignCenter, face.label);
        }
    }
    painter.setPen(QColor(90, 90, 90));
    font.setPixelSize(16);
    font.setBold(false);
    painter.setFont(font);
    // A caption with the grid position, drawn over the bottom-left corner.
    painter.drawText(QRect(10, Height - 30, Width - 20, 24), Qt::AlignLeft,
                     QStringLiteral("column %1  row %2").arg(column).arg(row));
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: spinforge-samplerender <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates the folder and any missing parents; fails only if they cannot be made.
    if (!QDir().mkpath(folder.absolutePath())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            // Row first, then the column padded to two digits, e.g. row 1, column 7 gives
            // sample_r1_c07.jpg.
            const QString name = folder.filePath(QStringLiteral("sample_r%1_c%2.jpg").arg(row).arg(column, 2, 10, QLatin1Char('0')));
            // JPEG at quality 88; the first failed write stops the run.
            if (!render(column, row).save(name, "JPG", 88)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
                return 1;
            }
        }
    }
    return 0;
}
