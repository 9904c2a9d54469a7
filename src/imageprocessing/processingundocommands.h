#pragma once

#include <QColor>
#include <QUndoCommand>

class BwConfigNode;
class BwObjectProject;
class DialogImageProcessing;

// Undo commands of single processing values. Each finds its configuration
// node anew on every redo and undo. Delta commands add their differences on
// redo and subtract them on undo; replacing commands keep the value they
// replaced. None of them merges.

class CropUndoCommand : public QUndoCommand
{
public:
    CropUndoCommand(BwObjectProject *project, int dx, int dy, int dwidth, int dheight,
                    QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void apply(int sign);
    BwObjectProject *m_project;
    int m_dx, m_dy, m_dwidth, m_dheight;
};

class OrientationUndoCommand : public QUndoCommand
{
public:
    // `dialog` may be null; it then reloads nothing.
    OrientationUndoCommand(BwObjectProject *project, DialogImageProcessing *dialog, int orientation,
                           QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

    // Turns (x, y, width, height) inside a picture of (pictureWidth,
    // pictureHeight) by a quarter turn; the picture size is swapped.
    static void rotate90(int &x, int &y, int &width, int &height, int &pictureWidth, int &pictureHeight,
                         bool clockwise);

private:
    void rotateCrop(int degrees);
    BwObjectProject *m_project;
    DialogImageProcessing *m_dialog;
    int m_orientation;
    int m_replaced = 0;
};

// Colour differences; the change of each channel that clamping to 0..255
// allowed is kept, so undo restores the exact colour.
class ColorDelta
{
public:
    ColorDelta(int red, int green, int blue) : m_delta{red, green, blue} {}
    QColor redo(const QColor &colour);
    QColor undo(const QColor &colour) const;

private:
    int m_delta[3];
    int m_applied[3] = {0, 0, 0};
};

class BGColorUndoCommand : public QUndoCommand
{
public:
    BGColorUndoCommand(BwObjectProject *project, int dred, int dgreen, int dblue, bool changeTransparent,
                       QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void toggleTransparent();
    BwObjectProject *m_project;
    ColorDelta m_colour;
    bool m_changeTransparent;
};

class LevelsUndoCommand : public QUndoCommand
{
public:
    LevelsUndoCommand(BwObjectProject *project, int dblack, float dgamma, int dwhite, int dtemp, int dtint,
                      QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void apply(int sign);
    BwObjectProject *m_project;
    int m_dblack;
    float m_dgamma;
    int m_dwhite, m_dtemp, m_dtint;
};

class SharpenUndoCommand : public QUndoCommand
{
public:
    SharpenUndoCommand(BwObjectProject *project, double damount, double dthreshold, double dradius,
                       QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void apply(int sign);
    BwObjectProject *m_project;
    double m_damount, m_dthreshold, m_dradius;
};

class MaskParamsUndoCommand : public QUndoCommand
{
public:
    MaskParamsUndoCommand(BwObjectProject *project, int dred, int dgreen, int dblue, int dfeather,
                          QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    BwObjectProject *m_project;
    ColorDelta m_colour;
    int m_dfeather;
};

class ModifyMaskBordersUndoCommand : public QUndoCommand
{
public:
    ModifyMaskBordersUndoCommand(BwObjectProject *project, bool top, bool bottom, bool left, bool right,
                                 QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    // Top, left, right, bottom.
    void write(const bool (&flags)[4]);
    BwObjectProject *m_project;
    bool m_new[4];
    bool m_replaced[4] = {false, false, false, false};
};

class IndTransUndoCommand : public QUndoCommand
{
public:
    IndTransUndoCommand(BwObjectProject *project, int dx, int dy, int row, int column, int state,
                        QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void apply(int sign);
    BwObjectProject *m_project;
    int m_dx, m_dy, m_row, m_column, m_state;
};

class SetDewobbleAnchorImageUndoCommand : public QUndoCommand
{
public:
    SetDewobbleAnchorImageUndoCommand(BwObjectProject *project, int row, int state, int dimage,
                                      QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void apply(int sign);
    BwObjectProject *m_project;
    int m_row, m_state, m_dimage;
};

class DewobbleUndoCommand : public QUndoCommand
{
public:
    DewobbleUndoCommand(BwObjectProject *project, int row, int state, int dMajorX, int dMajorY, int dMinorX,
                        int dMinorY, int dRowX, int dRowY, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    void apply(int sign);
    BwObjectProject *m_project;
    int m_row, m_state;
    int m_delta[6];
};
