#pragma once

#include <QByteArray>
#include <QSize>

// The stage size in pixels of an SWF movie ("FWS", or "CWS" with a zlib
// body): the maximum x and y of the header's frame rectangle in twips, / 20.
// An invalid size when the bytes are no readable movie header.
QSize swfStageSize(const QByteArray &data);
