// Drops of media files, pictures and tour nodes on the canvas.
#include "skineditor/window/skineditor2.h"

#include "skineditor/skinmediafiles.h"
#include "skineditor/skinmodel2.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

#include <cmath>

namespace {

// MIME format of dragged tour nodes; the payload is the node id in Latin-1.
const char *const NodeFormat = "skyloom/node";

QString nodeId(const QMimeData *data)
{
    // Cuts at the first zero byte, so a zero-terminated buffer yields only the text before it.
    QByteArray bytes = data->data(QLatin1String(NodeFormat));
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(bytes);
}

} // namespace

void SkinEditor2::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    bool accepted = false;
    // Only the first URL's suffix is checked; a node payload is accepted too, as a link, and
    // either one is enough.
    if (data->hasUrls() && !data->urls().isEmpty()) {
        const QString suffix = QFileInfo(data->urls().first().toLocalFile()).suffix();
        if (SkinMediaFiles::isAcceptedSuffix(suffix)) {
            event->acceptProposedAction();
            accepted = true;
        }
    }
    if (data->hasFormat(QLatin1String(NodeFormat))) {
        event->setDropAction(Qt::LinkAction);
        event->accept();
        accepted = true;
    }
    if (!accepted)
        event->ignore();
}

void SkinEditor2::dragMoveEvent(QDragMoveEvent *event)
{
    // In the normal state any position is accepted; otherwise the drag must hover an element,
    // which becomes active and selected so the drop goes into it.
    if (m_displayState == StateNormal) {
        event->acceptProposedAction();
        return;
    }
    const QPoint p = skinPoint(event->position());
    SkinElement *e = findElement(p.x(), p.y(), false);
    if (!e) {
        event->ignore();
        return;
    }
    if (e != m_model->activeElement()) {
        m_model->setActiveElement(e);
        m_model->selectElement(e);
    }
    event->acceptProposedAction();
}

void SkinEditor2::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    // Drop point in skin pixels.
    const QPoint p(int(std::floor(event->position().x() / m_zoom)),
                   int(std::floor(event->position().y() / m_zoom)));
    // Dropped items go into the active element, else the element under the point, which may be
    // null.
    SkinElement *parent = m_model->activeElement();
    if (!parent)
        parent = findElement(p.x(), p.y(), true);

    bool produced = false;
    // Clears the selection once, just before the first file produces an element, and only in the
    // normal state.
    auto beforeProducing = [&] {
        if (!produced && m_displayState == StateNormal)
            m_model->deselect();
        produced = true;
    };

    const QImage dragImage = qvariant_cast<QImage>(data->imageData());
    if (data->hasImage() && !dragImage.isNull())
        emit signalAddDragDropImage(parent, dragImage, p.x(), p.y());

    QStringList sounds;
    const QList<QUrl> urls = data->urls();
    for (int i = 0; i < urls.size(); ++i) {
        const QString path = urls.at(i).toLocalFile();
        const QFileInfo info(path);
        // Each URL is offset 5 pixels further down and right by its index, skipped ones included:
        // the third URL lands at +10, +10.
        const int x = p.x() + 5 * i;
        const int y = p.y() + 5 * i;
        if (!info.exists())
            continue;
        const QString suffix = info.suffix().toLower();
        // MP3 files are gathered and sent together after the loop.
        if (suffix == QLatin1String("mp3")) {
            sounds << path;
        } else if (SkinMediaFiles::isPictureSuffix(suffix)) {
            const QImage image = SkinMediaFiles::readPicture(path);
            if (!image.isNull()) {
                beforeProducing();
                emit signalAddDragDropImage(parent, image, x, y);
            }
        } else if (suffix == QLatin1String("svg") || suffix == QLatin1String("svgz")
                   || suffix == QLatin1String("swf")) {
            bool ok = false;
            const QByteArray bytes = SkinMediaFiles::readFile(path, &ok);
            if (ok) {
                beforeProducing();
                // isSvg is true for both svg and svgz.
                emit signalAddDragDropSvgSwf(parent, bytes, x, y, suffix != QLatin1String("swf"));
            }
        }
    }
    if (!sounds.isEmpty())
        emit signalAddMultipleSounds(sounds);
    if (data->hasFormat(QLatin1String(NodeFormat)))
        emit signalAddDragDropMarker(parent, nodeId(data), p.x(), p.y());
    // The drop is accepted even when nothing was produced.
    event->acceptProposedAction();
}
