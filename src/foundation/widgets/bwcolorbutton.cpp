/*
 * Shows a colour as a 19-pixel icon on a tool button and edits it in a modal colour dialog that
 * opens on a click. setColor is the one path that stores the colour and rebuilds the icon. The
 * dialog calls setColor and then emits signalColorChanged; setColor and setTransparent on their
 * own emit nothing.
 */
#include "foundation/widgets/bwcolorbutton.h"

#include <QColorDialog>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace {
constexpr int SwatchSize = 19;
}

BwColorButton::BwColorButton()
{
    connect(this, &QToolButton::clicked, this, &BwColorButton::changeColorDialog);
}

QImage BwColorButton::swatch(const QColor &color, bool noValue)
{
    QImage image(SwatchSize, SwatchSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (noValue)
        return image;

    QPainter painter(&image);
    // A fully transparent colour is drawn as a two by two checkerboard of 9-pixel squares instead
    // of a fill.
    if (color.alpha() == 0) {
        painter.fillRect(0, 0, 9, 9, Qt::white);
        painter.fillRect(9, 0, 9, 9, Qt::lightGray);
        painter.fillRect(0, 9, 9, 9, Qt::lightGray);
        painter.fillRect(9, 9, 9, 9, Qt::white);
        return image;
    }

    QColor opaque = color;
    opaque.setAlpha(255);
    // Source mode replaces pixels instead of blending them, so the lower-right triangle holds the
    // colour with its own alpha rather than a blend over the opaque square beneath it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), Qt::white);
    painter.fillRect(QRect(QPoint(2, 2), QPoint(16, 16)), opaque);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(QPolygon({QPoint(17, 2), QPoint(17, 17), QPoint(2, 17)}));
    return image;
}

void BwColorButton::setColor(const QColor &color, bool noValue)
{
    m_color = color;
    m_noValue = noValue;
    setIconSize(QSize(SwatchSize, SwatchSize));
    setIcon(QIcon(QPixmap::fromImage(swatch(m_color, m_noValue))));
    update();
}

void BwColorButton::setTransparent(bool transparent)
{
    QColor color = m_color;
    // Keeps the red, green and blue of the stored colour and changes only its alpha; it also
    // clears noValue.
    color.setAlpha(transparent ? 0 : 255);
    setColor(color, false);
}

void BwColorButton::changeColorDialog()
{
    auto *dialog = new QColorDialog(this);
    QColorDialog::ColorDialogOptions options = QColorDialog::DontUseNativeDialog;
    if (m_useAlpha)
        options |= QColorDialog::ShowAlphaChannel;
    dialog->setOptions(options);
    dialog->setCurrentColor(m_color);
    if (dialog->exec() == QDialog::Accepted) {
        // With alpha shown, the chosen colour is rebuilt from its 32-bit ARGB value as an RGB
        // colour with 8-bit channels.
        const QColor chosen = m_useAlpha ? QColor::fromRgba(dialog->currentColor().rgba())
                                         : dialog->currentColor();
        setColor(chosen, false);
        emit signalColorChanged(chosen);
    }
    delete dialog;
}
