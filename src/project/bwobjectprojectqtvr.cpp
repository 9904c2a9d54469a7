// Projects whose pictures come from a QuickTime VR object movie.

#include "project/bwobjectproject.h"

#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcontrol.h"
#include "project/sfgconfigobjectinput.h"
#include "project/sfgconfigobjectuserdata.h"
#include "quicktime/quicktimevrobjectfile.h"

int BwObjectProject::decodeQTVRObject()
{
    // Returns -1 unless the movie, the config and both the QTVR and object tracks are present;
    // otherwise 0.
    if (!qtvrMovie || !config || !qtvrMovie->qtvrTrackId || !qtvrMovie->objectTrackId)
        return -1;
    const QtvrObjectInfo &info = qtvrMovie->info;
    // A track id of 0 leaves the project's earlier image or hotspot track in place.
    if (qtvrMovie->imageTrackId)
        qtvrImageTrack = qtvrMovie->imageTrackId;
    if (qtvrMovie->hotspotTrackId)
        qtvrHotspotTrack = qtvrMovie->hotspotTrackId;

    const int frames = qtvrMovie->animationFrames;
    // Columns and rows are capped at 65535 and raised to at least 1, so 0 columns becomes 1. The
    // counts copied to the input below are the ones present after init.
    init(qMax<int>(1, int(qMin<quint32>(info.columns, 0xFFFF))), qMax<int>(1, int(qMin<quint32>(info.rows, 0xFFFF))),
         qMax(1, info.viewStates), frames);
    SfgConfigObjectInput *input = config->input;
    input->setColumns(columns);
    input->setRows(rows);
    input->setStates(states);
    input->setAnimations(animations);

    // The start view through the movie's own pan and tilt ranges.
    SfgConfigObjectControl *control = config->control;
    if (info.startColumn() >= 0)
        control->setStartColumn(info.startColumn());
    if (info.startRow() >= 0)
        control->setStartRow(info.startRow());
    // The movie counts view states from 1 and the config from 0; a value outside 1..states leaves
    // the start state unchanged.
    if (info.defaultViewState >= 1 && info.defaultViewState <= states)
        control->setStartState(info.defaultViewState - 1);
    // Any other movie type keeps the current control type.
    if (info.movieType == 1)
        control->setControlType(ObjectControlGrabber);
    else if (info.movieType == 2)
        control->setControlType(ObjectControlJoystick);
    else if (info.movieType == 5)
        control->setControlType(ObjectControlAbsolute);
    // Each bit sets one flag: 1 horizontal wrap, 2 vertical wrap, 8 and 16 reversal, 32 swap; bit
    // 4 is not read.
    control->setWrapHorizontal(info.controlSettings & 1);
    control->setWrapVertical(info.controlSettings & 2);
    control->setReverseHorizontal(info.controlSettings & 8);
    control->setReverseVertical(info.controlSettings & 16);
    control->setSwapVerticalHorizontal(info.controlSettings & 32);

    // A movie without user data keeps the project's.
    if (!qtvrMovie->hasUserdata())
        return 0;
    SfgConfigObjectUserdata *userdata = config->userdata;
    // Clearing first means fields the movie lacks end up empty rather than keeping the project's
    // values.
    userdata->clear();
    userdata->setAuthor(qtvrMovie->userdata(udta2qType("aut")));
    userdata->setCopyright(qtvrMovie->userdata(udta2qType("cpy")));
    userdata->setComment(qtvrMovie->userdata(udta2qType("cmt")));
    userdata->setDateTime(qtvrMovie->userdata(udta2qType("day")));
    userdata->setTitle(qtvrMovie->userdata(udta2qType("nam")));
    userdata->setSource(qtvrMovie->userdata(udta2qType("src")));
    userdata->setDescription(qtvrMovie->userdata(udta2qType("des")));
    userdata->setInformation(qtvrMovie->userdata(udta2qType("inf")));
    return 0;
}
