#pragma once

#include <QString>

// The XMP packet body a movie carries: a Dublin Core description holding
// dublinCore and an XMP basic description holding xmp, both given as
// elements each ended by a line feed.
QString flashMetaData(const QString &dublinCore, const QString &xmp);

// Writes the generic player, the stored Flash 9 player that loads its
// configuration, skin and pictures as files, compressed to path with
// metadata naming it. False when the stored player cannot be read or the
// file cannot be written.
bool writeGenericFlashPlayer(const QString &path);
