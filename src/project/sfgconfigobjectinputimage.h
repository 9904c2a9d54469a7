/*
 * Gives one grid slot's picture as two string properties, its order id and file name, stored in
 * one configuration element.
 */
#pragma once

#include "project/sfgconfigvalues.h"

// One grid slot, element "image".
class SfgConfigObjectInputImage : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId)
    Q_PROPERTY(QString filename READ filename WRITE setFilename)

public:
    explicit SfgConfigObjectInputImage(const QDomNode &node) : BwConfigNode(node) {}

    SFG_STRING_VALUE(orderId, setOrderId, "orderid", "")
    SFG_STRING_VALUE(filename, setFilename, "filename", "")
};
