#pragma once

#include "project/sfgconfigvalues.h"
#include "project/sfgconfigobjectoutputitem.h"

// The output list, element "output": items of mixed kinds in document order.
class SfgConfigObjectOutput : public BwConfigNode
{
    Q_OBJECT

public:
    explicit SfgConfigObjectOutput(const QDomNode &node);


    ~SfgConfigObjectOutput() override;

    QVector<SfgConfigObjectOutputItem *> items;
};
