/*
 * Node for one sound record: id, file name, loop and frame counts and a level, each read with a
 * default.
 */
#pragma once

#include "foundation/bwconfignode.h"
#include "skin/slmconfigproperty.h"

// The <sound> record of skin.xml.
class SlmConfigSkinSound : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id WRITE setId)
    Q_PROPERTY(QString filename READ filename WRITE setFilename)
    Q_PROPERTY(int loop READ loop WRITE setLoop)
    Q_PROPERTY(int frame READ frame WRITE setFrame)
    Q_PROPERTY(double level READ level WRITE setLevel)

public:
    explicit SlmConfigSkinSound(const QDomNode &node) : BwConfigNode(node) {}

    // Unset values read loop 1, frame 3000 and level 1.0; level keeps double precision through
    // SLM_DOUBLE.
    SLM_STRING(id, setId, "id")
    SLM_STRING(filename, setFilename, "filename")
    SLM_INT(loop, setLoop, "loop", 1)
    SLM_INT(frame, setFrame, "frame", 3000)
    SLM_DOUBLE(level, setLevel, "level", 1.0)
};
