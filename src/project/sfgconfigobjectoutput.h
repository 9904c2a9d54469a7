#pragma once

#include "project/sfgconfigvalues.h"
#include "project/sfgconfigobjectoutputitem.h"

#include <QStringList>

// The output list, element "output": items of mixed kinds in document order.
class SfgConfigObjectOutput : public BwConfigNode
{
    Q_OBJECT

public:
    explicit SfgConfigObjectOutput(const QDomNode &node);


    ~SfgConfigObjectOutput() override;

    QVector<SfgConfigObjectOutputItem *> items;
    // Tag names of the elements no output kind has, in document order; the
    // elements stay in the document and are saved with it.
    QStringList unknownKinds;
};
