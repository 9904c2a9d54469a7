/*
 * Defines the Field table that links each value widget to an element value, and uses it in both
 * directions. buildFields registers one Field per widget, holding a kind test, a reader and a
 * maker of a temporary element carrying the widget's value; it stores the widget pointers, so it
 * has to run after the widgets and m_pictureRows exist. fillElementFields walks the table for the
 * selection, showing a value where every selected element that has it agrees and a blank or
 * partial state where they differ, while updateDataToUI chooses between that fill, the active
 * sound and the canvas. fieldValue and showValue convert between a widget and a QVariant according
 * to the widget's type.
 */
#include "skineditor/panels/skinproperties.h"

#include "foundation/widgets/bwanchorwidget.h"
#include "foundation/widgets/bwcolorbutton.h"
#include "image/bwimage.h"
#include "skin/skinelementbutton.h"
#include "skin/skinelementcontainer.h"
#include "skin/skinelementexternal.h"
#include "skin/skinelementhotspot.h"
#include "skin/skinelementmarker.h"
#include "skin/skinelementsvg.h"
#include "skin/skinelementswf.h"
#include "skin/skinelementtext.h"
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
#include <QLocale>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>

// Filling the fields from the selection, the active sound or the canvas,
// and turning each field change into one edit signal.

namespace {

// Because of dynamic_cast, isKind<SkinElement> holds for every element, and the test for a
// subclass holds for that class and its subclasses.
template<typename K>
bool isKind(SkinElement *element)
{
    return dynamic_cast<K *>(element) != nullptr;
}

// The same 24 by 24 scaling as setPicture, so filled and freshly chosen pictures look alike; a
// null image gives an empty pixmap.
QPixmap thumbnail(const QImage &image)
{
    if (image.isNull())
        return QPixmap();
    return QPixmap::fromImage(image.scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

template<typename K, typename V>
void SkinProperties::addMemberField(QWidget *widget, PropertiesElements property, V K::*value, const QVariant &neutral)
{
    // The source is a fresh K whose other members keep K's defaults; only the member named by
    // value is set, from the widget's value converted to V, and property tells the receiver which
    // member to take.
    Field field;
    field.widget = widget;
    field.property = property;
    field.has = isKind<K>;
    // read casts without checking, so the field's has test must pass first, as it does in
    // fillElementFields and setPicture.
    field.read = [value](SkinElement *e) { return QVariant::fromValue(static_cast<K *>(e)->*value); };
    field.makeSource = [this, widget, value](Skin *skin) {
        auto *source = new K(skin);
        source->*value = fieldValue(widget).template value<V>();
        return static_cast<SkinElement *>(source);
    };
    field.neutral = neutral;
    m_fields.append(field);
}

void SkinProperties::buildFields()
{
    // A value read and written through functions of kind K.
    auto custom = [this](QWidget *widget, PropertiesElements property, auto has, auto read, auto write,
                         QVariant neutral) {
        // Unlike addMemberField, the caller supplies the reader and the writer, for values that
        // need setters or a conversion; each writer reads its widget at the moment makeSource is
        // called.
        Field field;
        field.widget = widget;
        field.property = property;
        field.has = has;
        field.read = read;
        field.makeSource = write;
        field.neutral = neutral;
        m_fields.append(field);
    };

    // Neutral values are shown when the first selected element lacks the value; the masking and
    // background fields use true instead.
    const QVariant noInt(0);
    const QVariant noFloat(0.0f);
    const QVariant noText{QString()};
    const QVariant noFlag(false);
    const QVariant noColor{QColor()};

    // Fields are appended in this order, and fillElementFields fills the widgets in the same
    // order.
    custom(m_id, PropId, isKind<SkinElement>, [](SkinElement *e) { return QVariant(e->id); },
           [this](Skin *skin) {
               auto *source = new SkinElement(skin);
               source->id = m_id->text();
               return source;
           },
           noText);
    custom(m_x, PropX, isKind<SkinElement>, [](SkinElement *e) { return QVariant(e->x()); },
           [this](Skin *skin) {
               auto *source = new SkinElement(skin);
               source->setX(m_x->value(), true);
               return source;
           },
           noInt);
    custom(m_y, PropY, isKind<SkinElement>, [](SkinElement *e) { return QVariant(e->y()); },
           [this](Skin *skin) {
               auto *source = new SkinElement(skin);
               source->setY(m_y->value(), true);
               return source;
           },
           noInt);
    custom(m_anchor, PropAnchor, isKind<SkinElement>, [](SkinElement *e) { return QVariant(e->anchor); },
           [this](Skin *skin) {
               auto *source = new SkinElement(skin);
               source->setAnchor(m_anchor->currentId());
               return source;
           },
           noInt);
    // Width and height apply only to resizable kinds; other selected elements are skipped when
    // values are compared.
    custom(m_width, PropWidth, isKind<SkinElementResizable>, [](SkinElement *e) { return QVariant(e->w()); },
           [this](Skin *skin) {
               auto *source = new SkinElementResizable(skin);
               source->setW(m_width->value(), true);
               return static_cast<SkinElement *>(source);
           },
           noInt);
    custom(m_height, PropHeight, isKind<SkinElementResizable>, [](SkinElement *e) { return QVariant(e->h()); },
           [this](Skin *skin) {
               auto *source = new SkinElementResizable(skin);
               source->setH(m_height->value(), true);
               return static_cast<SkinElement *>(source);
           },
           noInt);
    addMemberField(m_scaleX, PropScaleX, &SkinElement::scalex, noFloat);
    addMemberField(m_scaleY, PropScaleY, &SkinElement::scaley, noFloat);
    addMemberField(m_center, PropCenter, &SkinElement::center, noInt);
    addMemberField(m_angle, PropAngle, &SkinElement::angle, noFloat);
    addMemberField(m_visible, PropVisible, &SkinElement::visible, noFlag);
    addMemberField(m_alpha, PropAlpha, &SkinElement::alpha, noFloat);
    addMemberField(m_handCursor, PropHandCursor, &SkinElement::handcursor, noFlag);
    addMemberField(m_masking, PropMask, &SkinElementContainer::mask, QVariant(true));
    addMemberField(m_hotspotProxy, PropHotspotProxy, &SkinElement::hotspotproxy, noText);
    addMemberField(m_notInFlash, PropNotInFlash, &SkinElement::notinflash, noFlag);
    addMemberField(m_notInHtml5, PropNotInHtml5, &SkinElement::notinhtml5, noFlag);
    addMemberField(m_backgroundEnabled, PropBackgroundEnabled, &SkinElementRectangle::backgroundenabled, QVariant(true));
    addMemberField(m_backgroundColor, PropBackgroundColor, &SkinElementRectangle::backgroundcolor, noColor);
    addMemberField(m_borderWidth, PropBorderWidth, &SkinElementRectangle::borderwidth, noInt);
    addMemberField(m_borderRadius, PropBorderRadius, &SkinElementRectangle::borderradius, noInt);
    addMemberField(m_borderColor, PropBorderColor, &SkinElementRectangle::bordercolor, noColor);
    addMemberField(m_text, PropText, &SkinElementText::text, noText);
    custom(m_textColor, PropTextColor, isKind<SkinElementText>,
           [](SkinElement *e) {
               // An unset text colour is black.
               const QColor color = static_cast<SkinElementText *>(e)->textcolor;
               // Because of this mapping an unset colour and black compare as equal across the
               // selection.
               return QVariant(color.isValid() ? color : QColor(Qt::black));
           },
           [this](Skin *skin) {
               auto *source = new SkinElementText(skin);
               source->textcolor = m_textColor->color();
               return static_cast<SkinElement *>(source);
           },
           noColor);
    addMemberField(m_textAlign, PropTextAlign, &SkinElementText::textalign, noInt);
    addMemberField(m_wordWrap, PropWordWrap, &SkinElementText::wordwrap, noFlag);
    addMemberField(m_autoSize, PropAutoSize, &SkinElementText::autosize, noFlag);
    addMemberField(m_scrollbar, PropScrollbar, &SkinElementText::scrollbar, noFlag);
    addMemberField(m_textExecute, PropTextExecute, &SkinElementText::textexecute, noFlag);
    addMemberField(m_imageFirstFrame, PropFirstFrame, &SkinElementImage::firstframe, noFlag);
    addMemberField(m_imageFormat, PropImageFormat, &SkinElementImage::imageformat, noInt);
    addMemberField(m_quality, PropQuality, &SkinElementImage::quality, noInt);
    addMemberField(m_svgFirstFrame, PropSvgFirstFrame, &SkinElementSvg::firstframe, noFlag);
    addMemberField(m_swfFirstFrame, PropSwfFirstFrame, &SkinElementSwf::firstframe, noFlag);
    addMemberField(m_swfUnloadOnHide, PropSwfUnloadOnHide, &SkinElementSwf::unloadonhide, noFlag);
    addMemberField(m_url, PropUrl, &SkinElementExternal::url, noText);
    addMemberField(m_externalUnloadOnHide, PropExternalUnloadOnHide, &SkinElementExternal::unloadonhide, noFlag);
    addMemberField(m_distort, PropDistort, &SkinElementHotspot::distort, noFlag);
    addMemberField(m_distortDistance, PropDistortDistance, &SkinElementHotspot::distortdistance, noFloat);
    addMemberField(m_nodeId, PropNodeId, &SkinElementMarker::nodeid, noText);
    addMemberField(m_normalCloneId, PropNormalCloneId, &SkinElementMarker::normalcloneid, noText);
    addMemberField(m_activeCloneId, PropActiveCloneId, &SkinElementMarker::activecloneid, noText);

    // Pictures are edited from the working pictures and buffers.
    static const PropertiesElements imageProperties[LookCount] = {PropImage, PropImageOver, PropImageActive};
    // Both tables are indexed by Look, so the normal, over and active rows map to the normal, over
    // and active properties.
    static const PropertiesElements svgProperties[LookCount] = {PropSvgImage, PropSvgImageOver, PropSvgImageActive};
    // Each PictureRow registers a Field on its label, which is how setPicture and
    // fillElementFields find it; if no rows exist yet, no picture fields are made.
    for (const PictureRow &row : std::as_const(m_pictureRows)) {
        const Look look = row.look;
        if (row.svg) {
            // Member pointers indexed by Look let one pair of lambdas serve all three SVG rows.
            static QByteArray SkinElementSvg::*const data[LookCount] = {&SkinElementSvg::image, &SkinElementSvg::imageover,
                                                                        &SkinElementSvg::imageactive};
            static QImage SkinElementSvg::*const preview[LookCount] = {
                &SkinElementSvg::preview, &SkinElementSvg::previewover, &SkinElementSvg::previewactive};
            custom(row.label, svgProperties[look], isKind<SkinElementSvg>,
                   [look](SkinElement *e) { return QVariant(static_cast<SkinElementSvg *>(e)->*data[look]); },
                   [this, look](Skin *skin) {
                       auto *source = new SkinElementSvg(skin);
                       // The source carries both the SVG data and the preview that changeImage
                       // rendered into the same look's slot.
                       source->*data[look] = m_workData[look];
                       source->*preview[look] = m_workImage[look];
                       return static_cast<SkinElement *>(source);
                   },
                   QVariant(QByteArray()));
        } else if (look == LookNormal) {
            // The normal raster picture belongs to every image kind, the over and active pictures
            // only to buttons.
            custom(row.label, imageProperties[look], isKind<SkinElementImage>,
                   [](SkinElement *e) { return QVariant(static_cast<SkinElementImage *>(e)->image); },
                   [this](Skin *skin) {
                       auto *source = new SkinElementImage(skin);
                       source->image = m_workImage[LookNormal];
                       return static_cast<SkinElement *>(source);
                   },
                   QVariant(QImage()));
        } else {
            // The LookNormal entry is null, but it is never used, because normal raster rows take
            // the branch above.
            static QImage SkinElementButton::*const pictures[LookCount] = {nullptr, &SkinElementButton::imageover,
                                                                           &SkinElementButton::imageactive};
            custom(row.label, imageProperties[look], isKind<SkinElementButton>,
                   [look](SkinElement *e) { return QVariant(static_cast<SkinElementButton *>(e)->*pictures[look]); },
                   [this, look](Skin *skin) {
                       auto *source = new SkinElementButton(skin);
                       source->*pictures[look] = m_workImage[look];
                       return static_cast<SkinElement *>(source);
                   },
                   QVariant(QImage()));
        }
    }
    // The SWF field uses the label m_swf and the normal data slot, which changeImage fills just
    // before it emits for the SWF button.
    custom(m_swf, PropSwfData, isKind<SkinElementSwf>,
           [](SkinElement *e) { return QVariant(static_cast<SkinElementSwf *>(e)->swfdata); },
           [this](Skin *skin) {
               auto *source = new SkinElementSwf(skin);
               source->swfdata = m_workData[LookNormal];
               return static_cast<SkinElement *>(source);
           },
           QVariant(QByteArray()));
}

const SkinProperties::Field *SkinProperties::fieldFor(QObject *widget) const
{
    // A linear search in which the first Field registered for the widget wins; an unregistered
    // widget gives nullptr.
    for (const Field &field : m_fields) {
        if (field.widget == widget)
            return &field;
    }
    return nullptr;
}

// For a mixed value spin boxes are cleared, check boxes become tristate and partly checked, text
// fields are emptied, the colour button gets an invalid colour and the anchor gets -1. Combo boxes
// and image labels are not handled here; fillElementFields handles them itself.
void SkinProperties::showValue(QWidget *widget, const QVariant &value, bool common)
{
    if (auto *box = qobject_cast<QSpinBox *>(widget)) {
        if (common)
            box->setValue(value.toInt());
        else
            box->clear();
    } else if (auto *box = qobject_cast<QDoubleSpinBox *>(widget)) {
        if (common)
            box->setValue(value.toDouble());
        else
            box->clear();
    } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        // Tristate is switched off again for a shared value, so the user cannot click back to the
        // partial state.
        box->setTristate(!common);
        box->setCheckState(!common ? Qt::PartiallyChecked : value.toBool() ? Qt::Checked : Qt::Unchecked);
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        const QString text = common ? value.toString() : QString();
        // The text is replaced only when it differs, so an edit that already shows it keeps its
        // cursor.
        if (edit->text() != text)
            edit->setText(text);
    } else if (auto *edit = qobject_cast<QTextEdit *>(widget)) {
        const QString text = common ? value.toString() : QString();
        if (edit->toPlainText() != text) {
            edit->setPlainText(text);
            // After a replacement the cursor goes to the end of the text.
            edit->moveCursor(QTextCursor::End);
        }
    } else if (auto *button = qobject_cast<BwColorButton *>(widget)) {
        button->setColor(common ? value.value<QColor>() : QColor(), !common);
    } else if (auto *anchor = qobject_cast<BwAnchorWidget *>(widget)) {
        anchor->setCurrentId(common ? value.toInt() : -1);
    }
}

QVariant SkinProperties::fieldValue(QWidget *widget) const
{
    if (auto *box = qobject_cast<QSpinBox *>(widget))
        return box->value();
    if (auto *box = qobject_cast<QDoubleSpinBox *>(widget))
        return box->value();
    // A partly checked box counts as true.
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        return box->checkState() != Qt::Unchecked;
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *edit = qobject_cast<QTextEdit *>(widget))
        return edit->toPlainText();
    // Editable combo boxes give their text and the others their index; any other widget gives an
    // invalid QVariant.
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->isEditable() ? QVariant(combo->currentText()) : QVariant(combo->currentIndex());
    if (auto *button = qobject_cast<BwColorButton *>(widget))
        return button->color();
    if (auto *anchor = qobject_cast<BwAnchorWidget *>(widget))
        return anchor->currentId();
    return QVariant();
}

void SkinProperties::updateDataToUI()
{
    // blockAllSignals brackets the fill, so setting the widgets here is not taken for user edits.
    blockAllSignals(true);
    const QList<SkinElement *> &selection = m_model->selection();
    // These are the three cases slotPropertyModified routes by, tested in the same order.
    if (selection.isEmpty() && m_model->activeSound()) {
        const SkinSound *sound = m_model->activeSound();
        if (m_soundId->text() != sound->id)
            m_soundId->setText(sound->id);
        m_soundLevel->setValue(sound->level);
        m_soundLoop->setValue(sound->loop);
        // Frame 0 shows as checked, matching modifySound.
        m_soundFirstFrame->setChecked(sound->frame == 0);
    } else if (selection.isEmpty()) {
        m_canvasWidth->setValue(m_model->windowWidth());
        m_canvasHeight->setValue(m_model->windowHeight());
        m_canvasGrid->setValue(m_model->grid);
        m_marginTop->setValue(m_model->margintop);
        m_marginBottom->setValue(m_model->marginbottom);
        m_marginLeft->setValue(m_model->marginleft);
        m_marginRight->setValue(m_model->marginright);
    } else {
        fillElementFields();
    }
    blockAllSignals(false);
}

void SkinProperties::fillElementFields()
{
    const QList<SkinElement *> &selection = m_model->selection();
    // Needs a non-empty selection; the first element is the reference that every other element is
    // compared with.
    SkinElement *reference = selection.first();
    bool idCommon = true;
    for (const Field &field : std::as_const(m_fields)) {
        QVariant value = field.neutral;
        bool common = true;
        // Elements without the field are skipped, so the result depends on the reference: for a
        // text with text "Hi" and an image, the text field shows "Hi" as common when the text
        // element is first, but the neutral empty text when the image is first.
        if (field.has(reference)) {
            value = field.read(reference);
            for (int i = 1; i < selection.size() && common; ++i) {
                if (field.has(selection.at(i)))
                    common = field.read(selection.at(i)) == value;
            }
        }
        // Differing ids disable the id field below.
        if (field.widget == m_id)
            idCommon = common;

        if (field.widget == m_swf) {
            // The size is rounded down by integer division, so 2500 bytes show as 2kb; %L1 adds
            // the locale's digit grouping.
            if (common && !value.toByteArray().isEmpty())
                m_swf->setText(tr("Size: %L1kb").arg(value.toByteArray().size() / 1024));
            else
                m_swf->clear();
        } else if (auto *label = qobject_cast<ImageLabel *>(field.widget)) {
            // SVG data shows as its rendering at its own size.
            const QImage image = value.typeId() == QMetaType::QByteArray ? svgToImage(value.toByteArray(), QSize())
                                                                          : value.value<QImage>();
            // A mixed picture shows no thumbnail.
            label->setImagePixmap(common ? thumbnail(image) : QPixmap());
        } else if (field.widget == m_nodeId) {
            // Only an exact, case-sensitive match is selected; no match, or a mixed value, gives
            // index -1, so no entry is chosen.
            m_nodeId->setCurrentIndex(common ? m_nodeId->findText(value.toString(), Qt::MatchExactly | Qt::MatchCaseSensitive) : -1);
        } else if (field.widget == m_normalCloneId || field.widget == m_activeCloneId) {
            // Clone ids are free text in editable combo boxes, so the edit text is set rather than
            // an index.
            static_cast<QComboBox *>(field.widget)->setEditText(common ? value.toString() : QString());
        } else if (field.widget == m_textAlign || field.widget == m_imageFormat) {
            static_cast<QComboBox *>(field.widget)->setCurrentIndex(common ? value.toInt() : -1);
        } else {
            showValue(field.widget, value, common);
        }
        // When the qualities differ the spin box is cleared and the slider is moved to its
        // minimum.
        if (field.widget == m_quality && !common)
            m_qualitySlider->setValue(m_qualitySlider->minimum());
    }

    m_id->setEnabled(idCommon);
    SkinElement *active = m_model->activeElement();
    // The duplicate-id warning concerns only the active element and is hidden when the ids differ.
    m_idWarning->setVisible(idCommon && active && !m_model->isElementIdUnique(active));

    // If any selected element has a flagged parent, the box is forced on, made two-state and
    // disabled; otherwise it is enabled and keeps the value shown above.
    const auto inheritLimit = [&selection](QCheckBox *box, bool (SkinModel2::*parentFlag)(SkinElement *) const,
                                           SkinModel2 *model) {
        const bool inherited = std::any_of(selection.cbegin(), selection.cend(),
                                           [&](SkinElement *e) { return (model->*parentFlag)(e); });
        if (inherited) {
            box->setTristate(false);
            box->setChecked(true);
        }
        box->setEnabled(!inherited);
    };
    inheritLimit(m_notInFlash, &SkinModel2::parentNotInFlash, m_model);
    inheritLimit(m_notInHtml5, &SkinModel2::parentNotInHTML5, m_model);

    // These enabled states are worked out again from the values just shown, using the same rules
    // as the slots that handle user changes.
    for (QWidget *widget : std::as_const(m_qualityRow))
        widget->setEnabled(m_imageFormat->currentIndex() != 0);
    slotBackgroundEnabled();
    slotRectangleBorder();
}
