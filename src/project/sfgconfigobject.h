/*
 * Declares the root configuration node, its filename and base-path string values exposed as Qt
 * properties, and the pointers to its six child nodes.
 */
#pragma once

#include "project/sfgconfigvalues.h"

class SfgConfigObjectUserdata;
class SfgConfigObjectInput;
class SfgConfigObjectControl;
class SfgConfigObjectImageProcessing;
class SfgConfigObjectHotspots;
class SfgConfigObjectOutput;

// Root of the project's configuration tree, element "object".
class SfgConfigObject : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(QString filename READ filename WRITE setFilename)
    Q_PROPERTY(QString basePath READ basePath WRITE setBasePath)

public:
    explicit SfgConfigObject(const QDomNode &node);

    SFG_STRING_VALUE(filename, setFilename, "filename", "")
    SFG_STRING_VALUE(basePath, setBasePath, "basepath", "")

    ~SfgConfigObject() override;

    void createCfgChilds() override;
    void deleteCfgChilds() override;

    // Null until createCfgChilds runs, which the constructor does; other code checks them, as the
    // pattern engine does with userdata.
    SfgConfigObjectUserdata *userdata = nullptr;
    SfgConfigObjectInput *input = nullptr;
    SfgConfigObjectControl *control = nullptr;
    SfgConfigObjectImageProcessing *imageProcessing = nullptr;
    SfgConfigObjectHotspots *hotspots = nullptr;
    SfgConfigObjectOutput *output = nullptr;
};
