/*
 * Undo commands for the image-processing settings. Most store differences: redo adds them to the
 * stored values and undo subtracts them. Orientation and mask borders instead record, on each
 * redo, the values they replace and write those back on undo. Colour commands go through
 * ColorDelta, which remembers how much of a change survived clamping. Transform commands create
 * their node when missing and remove it once all its values are back to zero.
 */
#include "imageprocessing/processingundocommands.h"

#include "image/bwcolor.h"
#include "imageprocessing/dialogimageprocessing.h"
#include "imageprocessing/imagewidget.h"
#include "project/bwobjectimage.h"
#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcrop.h"
#include "project/sfgconfigobjectimageprocessing.h"
#include "project/sfgconfigobjectlevels.h"
#include "project/sfgconfigobjectmasks.h"
#include "project/sfgconfigobjectsharpen.h"
#include "project/sfgconfigobjecttransform.h"

namespace {

SfgConfigObjectImageProcessing *processing(BwObjectProject *project)
{
    return project->config->imageProcessing;
}

// Adds sign * delta to the integer values `keys` of `node`.
void addIntegers(BwConfigNode *node, std::initializer_list<const char *> keys, const int *delta, int sign)
{
    // keys and delta are paired by position; a missing key counts as 0.
    int i = 0;
    for (const char *key : keys) {
        node->writeValueInteger(key, node->readValueInteger(key, 0) + sign * delta[i]);
        ++i;
    }
}

// Same order as m_delta in DewobbleUndoCommand: major, minor and row offsets, x before y.
const char *const dewobbleKeys[] = {"majoroffx", "majoroffy", "minoroffx", "minoroffy", "rowoffx", "rowoffy"};

// Creates the node for the row and state when missing, so apply always has one to read; apply may
// remove it again.
SfgConfigObjectTransformDewobble *dewobbleNode(BwObjectProject *project, int row, int state)
{
    SfgConfigObjectTransform *transform = processing(project)->transform;
    SfgConfigObjectTransformDewobble *node = transform->getDewobbleTransformByRowState(row, state);
    return node ? node : transform->addNewDewobbleTransform(row, state);
}

} // namespace

CropUndoCommand::CropUndoCommand(BwObjectProject *project, int dx, int dy, int dwidth, int dheight,
                                 QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_dx(dx)
    , m_dy(dy)
    , m_dwidth(dwidth)
    , m_dheight(dheight)
{
}

void CropUndoCommand::redo()
{
    apply(1);
}

void CropUndoCommand::undo()
{
    apply(-1);
}

// A crop of (10, 20, 300, 200) with a delta of (5, 0, -10, 0) becomes (15, 20, 290, 200) on redo
// and returns on undo.
void CropUndoCommand::apply(int sign)
{
    const int delta[] = {m_dx, m_dy, m_dwidth, m_dheight};
    addIntegers(processing(m_project)->crop, {"xpos", "ypos", "width", "height"}, delta, sign);
}

OrientationUndoCommand::OrientationUndoCommand(BwObjectProject *project, DialogImageProcessing *dialog,
                                               int orientation, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_dialog(dialog)
    , m_orientation(orientation)
{
}

// The orientation being replaced is read at every redo. rotateCrop runs before setCurrentImage, so
// the dialog still reports the old picture size. Going from 90 to 270 turns the crop by 180
// degrees, which is two clockwise quarter turns.
void OrientationUndoCommand::redo()
{
    SfgConfigObjectCrop *crop = processing(m_project)->crop;
    m_replaced = crop->readValueInteger("orientation", 0);
    crop->writeValueInteger("orientation", m_orientation);
    rotateCrop(m_orientation - m_replaced);
    if (m_dialog)
        m_dialog->setCurrentImage();
}

// Writes back the replaced value and turns the crop the opposite way; 270 back to 90 gives two
// anticlockwise quarter turns.
void OrientationUndoCommand::undo()
{
    processing(m_project)->crop->writeValueInteger("orientation", m_replaced);
    rotateCrop(m_replaced - m_orientation);
    if (m_dialog)
        m_dialog->setCurrentImage();
}

// Turns a rectangle a quarter turn within its picture and swaps the picture size. In a 400×300
// picture, turning clockwise moves a 100×50 crop at (10, 20) to (230, 10) and makes it 50×100, in
// a picture that is now 300×400.
void OrientationUndoCommand::rotate90(int &x, int &y, int &width, int &height, int &pictureWidth,
                                      int &pictureHeight, bool clockwise)
{
    const int ox = x, oy = y, ow = width, oh = height;
    if (clockwise) {
        x = pictureHeight - oy - oh;
        y = ox;
    } else {
        x = oy;
        y = pictureWidth - ox - ow;
    }
    width = oh;
    height = ow;
    std::swap(pictureWidth, pictureHeight);
}

void OrientationUndoCommand::rotateCrop(int degrees)
{
    SfgConfigObjectCrop *crop = processing(m_project)->crop;
    int x = crop->readValueInteger("xpos", 0), y = crop->readValueInteger("ypos", 0);
    int w = crop->readValueInteger("width", 0), h = crop->readValueInteger("height", 0);
    // The crop turns inside the picture on show, which is still in the
    // orientation being left; without one, the size the grid records.
    QSize size = m_dialog ? m_dialog->currentImageSize() : QSize();
    if (!size.isValid())
        size = m_project->imageSize(false);
    int pw = size.width(), ph = size.height();
    // One quarter turn per 90 degrees, clockwise for positive angles and anticlockwise for
    // negative ones. The picture size turns along, so each step uses the right bounds.
    for (int k = 0; k < degrees; k += 90)
        rotate90(x, y, w, h, pw, ph, true);
    for (int k = 0; k > degrees; k -= 90)
        rotate90(x, y, w, h, pw, ph, false);
    crop->writeValueInteger("xpos", x);
    crop->writeValueInteger("ypos", y);
    // Half turns keep width and height. Quarter turns in either direction, including -90 since -90
    // % 180 is not 0, swap the stored crop size. They also transpose the source size of every
    // picture over all columns, rows, states and animations, skipping empty slots.
    if (degrees % 180 == 0)
        return;
    const int storedWidth = crop->readValueInteger("width", 0);
    crop->writeValueInteger("width", crop->readValueInteger("height", 0));
    crop->writeValueInteger("height", storedWidth);
    const int count = m_project->columns * m_project->rows * m_project->states * m_project->animations;
    for (int i = 0; i < count; ++i)
        if (const QSharedPointer<BwObjectImage> picture = m_project->image(i))
            picture->sourceSize.transpose();
}

// Clamps each channel to 0..255 and keeps the part of the delta that actually applied, so undo
// takes back only that. Red 250 with +10 becomes 255 and records 5; undo turns 255 back into 250.
QColor ColorDelta::redo(const QColor &colour)
{
    const int in[] = {colour.red(), colour.green(), colour.blue()};
    int out[3];
    for (int i = 0; i < 3; ++i) {
        out[i] = qBound(0, in[i] + m_delta[i], 255);
        m_applied[i] = out[i] - in[i];
    }
    return QColor(out[0], out[1], out[2], colour.alpha());
}

QColor ColorDelta::undo(const QColor &colour) const
{
    return QColor(qBound(0, colour.red() - m_applied[0], 255), qBound(0, colour.green() - m_applied[1], 255),
                  qBound(0, colour.blue() - m_applied[2], 255), colour.alpha());
}

BGColorUndoCommand::BGColorUndoCommand(BwObjectProject *project, int dred, int dgreen, int dblue,
                                       bool changeTransparent, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_colour(dred, dgreen, dblue)
    , m_changeTransparent(changeTransparent)
{
}

void BGColorUndoCommand::redo()
{
    SfgConfigObjectCrop *crop = processing(m_project)->crop;
    // A missing background colour starts from white.
    crop->writeValueColor("bgcolor", m_colour.redo(crop->readValueColor("bgcolor", Qt::white)));
    toggleTransparent();
}

void BGColorUndoCommand::undo()
{
    SfgConfigObjectCrop *crop = processing(m_project)->crop;
    crop->writeValueColor("bgcolor", m_colour.undo(crop->readValueColor("bgcolor", Qt::white)));
    toggleTransparent();
}

// A flip is its own inverse, so redo and undo both flip when the command changes transparency.
void BGColorUndoCommand::toggleTransparent()
{
    if (!m_changeTransparent)
        return;
    SfgConfigObjectCrop *crop = processing(m_project)->crop;
    crop->writeValueInteger("bgtransparent", crop->readValueInteger("bgtransparent", 0) == 0 ? 1 : 0);
}

LevelsUndoCommand::LevelsUndoCommand(BwObjectProject *project, int dblack, float dgamma, int dwhite, int dtemp,
                                     int dtint, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_dblack(dblack)
    , m_dgamma(dgamma)
    , m_dwhite(dwhite)
    , m_dtemp(dtemp)
    , m_dtint(dtint)
{
}

void LevelsUndoCommand::redo()
{
    apply(1);
}

void LevelsUndoCommand::undo()
{
    apply(-1);
}

void LevelsUndoCommand::apply(int sign)
{
    SfgConfigObjectLevels *levels = processing(m_project)->levels;
    levels->writeValueInteger("blackpoint", levels->readValueInteger("blackpoint", 0) + sign * m_dblack);
    // Gamma is rounded to float precision before it is stored, the precision of the float
    // difference.
    levels->writeValueFloat("gamma", double(float(levels->readValueFloat("gamma", 1.0) + sign * double(m_dgamma))));
    levels->writeValueInteger("whitepoint", levels->readValueInteger("whitepoint", 255) + sign * m_dwhite);
    // The neutral colour is only rewritten when the white balance changes, so
    // a levels step leaves it exactly as stored.
    if (m_dtemp == 0 && m_dtint == 0)
        return;
    // A missing neutral channel counts as 1.0.
    BwColor neutral(float(levels->readValueFloat("neutralcolorred", 1.0)),
                    float(levels->readValueFloat("neutralcolorgreen", 1.0)),
                    float(levels->readValueFloat("neutralcolorblue", 1.0)), 1.0f);
    float temp = 0, tint = 0;
    neutral.toTempTint(temp, tint);
    // Same ×200 rounding as LevelsParams::tempTintUnits, so the differences apply to the units the
    // panel showed. A temperature of 0.1 is 20 units; with a difference of 15 it becomes 35 units
    // and is written as the colour of temperature 0.175.
    const int t = int(ImageWidget::round(double(temp) * 200.0));
    const int n = int(ImageWidget::round(double(tint) * 200.0));
    neutral.fromTempTint(float(t + sign * m_dtemp) / 200.0f, float(n + sign * m_dtint) / 200.0f);
    levels->writeValueFloat("neutralcolorred", double(neutral.r));
    levels->writeValueFloat("neutralcolorgreen", double(neutral.g));
    levels->writeValueFloat("neutralcolorblue", double(neutral.b));
}

SharpenUndoCommand::SharpenUndoCommand(BwObjectProject *project, double damount, double dthreshold,
                                       double dradius, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_damount(damount)
    , m_dthreshold(dthreshold)
    , m_dradius(dradius)
{
}

void SharpenUndoCommand::redo()
{
    apply(1);
}

void SharpenUndoCommand::undo()
{
    apply(-1);
}

// Missing values start from 60, 0 and 1.2.
void SharpenUndoCommand::apply(int sign)
{
    SfgConfigObjectSharpen *sharpen = processing(m_project)->sharpen;
    sharpen->writeValueFloat("amount", sharpen->readValueFloat("amount", 60.0) + sign * m_damount);
    sharpen->writeValueFloat("threshold", sharpen->readValueFloat("threshold", 0.0) + sign * m_dthreshold);
    sharpen->writeValueFloat("radius", sharpen->readValueFloat("radius", 1.2) + sign * m_dradius);
}

MaskParamsUndoCommand::MaskParamsUndoCommand(BwObjectProject *project, int dred, int dgreen, int dblue,
                                             int dfeather, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_colour(dred, dgreen, dblue)
    , m_dfeather(dfeather)
{
}

// Colour goes through ColorDelta so clamped channels undo exactly; feather is a plain sum.
void MaskParamsUndoCommand::redo()
{
    SfgConfigObjectMasks *masks = processing(m_project)->masks;
    masks->writeValueColor("color", m_colour.redo(masks->readValueColor("color", Qt::white)));
    masks->writeValueInteger("feather", masks->readValueInteger("feather", 0) + m_dfeather);
}

void MaskParamsUndoCommand::undo()
{
    SfgConfigObjectMasks *masks = processing(m_project)->masks;
    masks->writeValueColor("color", m_colour.undo(masks->readValueColor("color", Qt::white)));
    masks->writeValueInteger("feather", masks->readValueInteger("feather", 0) - m_dfeather);
}

namespace {
// Order top, left, right, bottom. The constructor reorders its arguments into this order, which
// differs from the top, bottom, left, right order of the mask panel.
const char *const borderFlagKeys[] = {"masktop", "maskleft", "maskright", "maskbottom"};
}

ModifyMaskBordersUndoCommand::ModifyMaskBordersUndoCommand(BwObjectProject *project, bool top, bool bottom,
                                                           bool left, bool right, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_new{top, left, right, bottom}
{
}

// Records the flags it replaces at each redo, so undo writes back whatever was stored just before.
void ModifyMaskBordersUndoCommand::redo()
{
    SfgConfigObjectMasks *masks = processing(m_project)->masks;
    for (int i = 0; i < 4; ++i)
        m_replaced[i] = masks->readValueInteger(borderFlagKeys[i], 0) != 0;
    write(m_new);
}

void ModifyMaskBordersUndoCommand::undo()
{
    write(m_replaced);
}

void ModifyMaskBordersUndoCommand::write(const bool (&flags)[4])
{
    SfgConfigObjectMasks *masks = processing(m_project)->masks;
    for (int i = 0; i < 4; ++i)
        masks->writeValueInteger(borderFlagKeys[i], flags[i] ? 1 : 0);
}

IndTransUndoCommand::IndTransUndoCommand(BwObjectProject *project, int dx, int dy, int row, int column,
                                         int state, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_dx(dx)
    , m_dy(dy)
    , m_row(row)
    , m_column(column)
    , m_state(state)
{
}

void IndTransUndoCommand::redo()
{
    apply(1);
}

void IndTransUndoCommand::undo()
{
    apply(-1);
}

void IndTransUndoCommand::apply(int sign)
{
    SfgConfigObjectTransform *transform = processing(m_project)->transform;
    SfgConfigObjectTransformIndividual *node =
        transform->getIndividualTransformByRowColumnState(m_row, m_column, m_state);
    // Created when missing so apply can add to it; it may be removed again below.
    if (!node)
        node = transform->addNewIndividualTransform(m_row, m_column, m_state);
    const int x = node->readValueInteger("offx", 0) + sign * m_dx;
    const int y = node->readValueInteger("offy", 0) + sign * m_dy;
    // When the offsets net to zero the node is removed, so an undone move leaves no empty entry.
    // Offsets (5, 0) with a delta of (-5, 0) give (0, 0) and remove it.
    if (x == 0 && y == 0) {
        transform->removeIndividualTransform(node);
        return;
    }
    node->writeValueInteger("offx", x);
    node->writeValueInteger("offy", y);
}

SetDewobbleAnchorImageUndoCommand::SetDewobbleAnchorImageUndoCommand(BwObjectProject *project, int row,
                                                                     int state, int dimage, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_row(row)
    , m_state(state)
    , m_dimage(dimage)
{
}

void SetDewobbleAnchorImageUndoCommand::redo()
{
    apply(1);
}

void SetDewobbleAnchorImageUndoCommand::undo()
{
    apply(-1);
}

void SetDewobbleAnchorImageUndoCommand::apply(int sign)
{
    SfgConfigObjectTransformDewobble *node = dewobbleNode(m_project, m_row, m_state);
    const int anchor = node->readValueInteger("anchorimage", 0) + sign * m_dimage;
    bool offsets = false;
    for (const char *key : dewobbleKeys)
        offsets = offsets || node->readValueInteger(key, 0) != 0;
    // The node is removed only when the new anchor is 0 and all six offsets are 0; otherwise only
    // the anchor is written.
    if (anchor == 0 && !offsets)
        processing(m_project)->transform->removeDewobbleTransform(node);
    else
        node->writeValueInteger("anchorimage", anchor);
}

DewobbleUndoCommand::DewobbleUndoCommand(BwObjectProject *project, int row, int state, int dMajorX, int dMajorY,
                                         int dMinorX, int dMinorY, int dRowX, int dRowY, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_project(project)
    , m_row(row)
    , m_state(state)
    , m_delta{dMajorX, dMajorY, dMinorX, dMinorY, dRowX, dRowY}
{
}

void DewobbleUndoCommand::redo()
{
    apply(1);
}

void DewobbleUndoCommand::undo()
{
    apply(-1);
}

// The same rule seen from the offsets: the stored anchor counts too, so the node goes only when
// the anchor and all six new offsets are 0. All values are computed before anything is written, so
// a node about to be removed is never written to.
void DewobbleUndoCommand::apply(int sign)
{
    SfgConfigObjectTransformDewobble *node = dewobbleNode(m_project, m_row, m_state);
    int values[6];
    bool any = node->readValueInteger("anchorimage", 0) != 0;
    for (int i = 0; i < 6; ++i) {
        values[i] = node->readValueInteger(dewobbleKeys[i], 0) + sign * m_delta[i];
        any = any || values[i] != 0;
    }
    if (!any) {
        processing(m_project)->transform->removeDewobbleTransform(node);
        return;
    }
    for (int i = 0; i < 6; ++i)
        node->writeValueInteger(dewobbleKeys[i], values[i]);
}
