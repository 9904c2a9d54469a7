/*
 * Turns user actions in the panel into edit signals without touching the skin.
 * slotPropertyModified routes a change by context: to modifySound when only a sound is active, to
 * modifyCanvas when nothing is selected, and otherwise to the Field registered for the widget,
 * whose makeSource builds a temporary element carrying the new value. Picture buttons first load a
 * file into the m_workImage and m_workData slot of their Look, and setPicture then emits only if
 * that differs from a selected element's value. The other slots only change widget sizes and
 * enabled states.
 */
#include "skineditor/panels/skinproperties.h"

#include "foundation/widgets/appprompts.h"
#include "foundation/widgets/bwcolorbutton.h"
#include "image/bwimage.h"
#include "skin/skinelementsvg.h"
#include "skin/skinsound.h"
#include "skineditor/panels/imagelabel.h"
#include "skineditor/skinmodel2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>

// Turning field changes, picture changes and the group buttons into edits.

void SkinProperties::slotPropertyModified()
{
    QObject *field = sender();
    // The context test matches the one in updateDataToUI, so the sender is a field that was filled
    // for this same context.
    if (m_model->selection().isEmpty()) {
        if (m_model->activeSound())
            modifySound(field);
        else
            modifyCanvas(field);
        return;
    }
    // Widgets that buildFields never registered find no Field and emit nothing.
    const Field *edited = fieldFor(field);
    if (!edited)
        return;
    // Format index 0 disables the quality row; fillElementFields applies the same rule after each
    // fill.
    if (field == m_imageFormat) {
        for (QWidget *widget : std::as_const(m_qualityRow))
            widget->setEnabled(m_imageFormat->currentIndex() != 0);
    }
    // makeSource gets the model as the Skin for the temporary element; property names the one
    // value the receiver should take from it.
    emit signalModifySelectedElements(edited->makeSource(m_model), edited->property);
}

void SkinProperties::modifySound(QObject *field)
{
    SkinSound *sound = m_model->activeSound();
    PropertiesElements property;
    // The copy starts as the whole current sound, so only the changed value differs; the original
    // and the copy are sent together.
    auto *copy = new SkinSound(m_model);
    *copy = *sound;
    if (field == m_soundId) {
        property = PropSoundId;
        copy->id = m_soundId->text();
    } else if (field == m_soundLevel) {
        property = PropSoundLevel;
        copy->level = float(m_soundLevel->value());
    } else if (field == m_soundLoop) {
        property = PropSoundLoop;
        copy->loop = m_soundLoop->value();
    } else if (field == m_soundFirstFrame) {
        property = PropSoundFrame;
        // A checked box is stored as frame 0 and an unchecked one as 1, the reverse of the test in
        // updateDataToUI.
        copy->frame = m_soundFirstFrame->isChecked() ? 0 : 1;
    } else {
        // A sender that is no sound field leaves nothing to send, so the unused copy is freed
        // here.
        delete copy;
        return;
    }
    emit signalModifySound(sound, copy, property);
}

void SkinProperties::modifyCanvas(QObject *field)
{
    // Pairs each canvas spin box with its setting; a sender that matches none emits nothing.
    const QList<QPair<QSpinBox *, CanvasProperties>> settings{
        {m_canvasWidth, CanvasWidth},         {m_canvasHeight, CanvasHeight},     {m_canvasGrid, CanvasGrid},
        {m_marginTop, CanvasMarginTop},       {m_marginBottom, CanvasMarginBottom},
        {m_marginLeft, CanvasMarginLeft},     {m_marginRight, CanvasMarginRight}};
    for (const auto &setting : settings) {
        if (setting.first == field)
            emit signalSkinSettingsChanged(setting.first->value(), setting.second);
    }
}

const SkinProperties::PictureRow *SkinProperties::pictureRowFor(QObject *button) const
{
    for (const PictureRow &row : m_pictureRows) {
        if (row.change == button || row.remove == button)
            return &row;
    }
    return nullptr;
}

void SkinProperties::setPicture(const PictureRow &row, const QImage &image)
{
    // The label only shows the picture; whether it changed is decided on
    // the full picture, since different pictures can share a thumbnail.
    const Field *field = fieldFor(row.label);
    const QVariant value = row.svg ? QVariant(m_workData[row.look]) : QVariant(image);
    // Only selected elements whose kind has this picture are compared; for a text and an image
    // selected together, only the image counts.
    const bool changed = std::any_of(m_model->selection().cbegin(), m_model->selection().cend(),
                                     [&](SkinElement *e) { return field->has(e) && field->read(e) != value; });
    {
        const QSignalBlocker blocker(row.label);
        row.label->setImagePixmap(image.isNull() ? QPixmap()
                                                 : QPixmap::fromImage(image.scaled(24, 24, Qt::KeepAspectRatio,
                                                                                   Qt::SmoothTransformation)));
    }
    // Choosing again the picture a selected element already has, or clearing a picture that is
    // already empty, emits no edit.
    if (changed)
        emit signalModifySelectedElements(field->makeSource(m_model), field->property);
}

void SkinProperties::changeImage()
{
    QObject *button = sender();
    // ANDing the masks keeps only the bits every selected element has, and the bit read as swf
    // wins over the one read as svg. With no selection the mask stays 0xFFFFFF, so the SWF dialog
    // is used.
    int mask = 0xFFFFFF;
    for (SkinElement *element : m_model->selection())
        mask &= getPropertiesForElement(element);
    const bool swf = mask & 0x8000;
    const bool svg = !swf && (mask & 0x200000);

    QString title = tr("Change Image");
    QString filter = BwImage::imageFileFilter();
    if (swf) {
        title = tr("Change SWF File");
        filter = tr("SWF Files (*.swf)");
    } else if (svg) {
        title = tr("Change SVG Image");
        filter = tr("SVG Files (*.svg *.svgz)");
    }
    const QString path = appPrompts().openFileName(nullptr, title, m_lastPath, filter);
    if (path.isEmpty())
        return;
    // The folder is remembered even when the file then turns out not to exist.
    m_lastPath = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(path))
        return;

    if (swf || svg) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray data = file.readAll();
        // The SWF button has no PictureRow; its data goes to the normal slot and is sent without
        // the comparison setPicture makes.
        if (button == m_swfChange) {
            m_workData[LookNormal] = data;
            emit signalModifySelectedElements(fieldFor(m_swf)->makeSource(m_model), PropSwfData);
            return;
        }
        const PictureRow *row = pictureRowFor(button);
        // SVG data only applies to an SVG row; the button of a raster row gets nothing here.
        if (!row || !row->svg)
            return;
        m_workData[row->look] = data;
        // This rendering at the file's own size becomes the preview that the SVG field's
        // makeSource stores next to the data.
        m_workImage[row->look] = svgToImage(data, QSize());
        setPicture(*row, m_workImage[row->look]);
        return;
    }

    const PictureRow *row = pictureRowFor(button);
    if (!row || row->svg)
        return;
    QImage image;
    const QString suffix = QFileInfo(path).suffix().toLower();
    // GIF and PNG files load through QImage; every other suffix goes through BwImage and is
    // converted.
    if (suffix == QLatin1String("gif") || suffix == QLatin1String("png")) {
        image.load(path);
    } else {
        BwImage picture;
        if (picture.load(path, nullptr))
            image = picture.toQImage();
    }
    // A file that fails to load leaves the working picture as it was.
    if (image.isNull())
        return;
    m_workImage[row->look] = image;
    setPicture(*row, image);
}

void SkinProperties::clearImage()
{
    const PictureRow *row = pictureRowFor(sender());
    if (!row)
        return;
    // Both buffers of the look are reset, so the row carries an empty picture whether it is an SVG
    // or a raster row.
    m_workImage[row->look] = QImage();
    m_workData[row->look].clear();
    setPicture(*row, QImage());
}

void SkinProperties::convertToButton()
{
    if (!m_model->selection().isEmpty())
        emit signalConvertSelectedToButton();
}

void SkinProperties::expandTextEdit()
{
    // Toggles between 35 and 135 pixels; any other height goes to 35.
    m_text->setFixedHeight(m_text->height() == 35 ? 135 : 35);
}

void SkinProperties::slotBackgroundEnabled()
{
    // A partly checked box, as shown for a mixed selection, disables the colour just as an
    // unchecked one does.
    const bool enabled = m_backgroundEnabled->checkState() == Qt::Checked;
    m_backgroundColorLabel->setEnabled(enabled);
    m_backgroundColor->setEnabled(enabled);
}

void SkinProperties::slotRectangleBorder()
{
    // A border width of zero greys out the radius and border colour rows.
    const bool border = m_borderWidth->value() > 0;
    for (QWidget *widget : {static_cast<QWidget *>(m_borderRadiusLabel), static_cast<QWidget *>(m_borderRadius),
                            static_cast<QWidget *>(m_borderColorLabel), static_cast<QWidget *>(m_borderColor)})
        widget->setEnabled(border);
}
