#pragma once

#include <QImage>
#include <QString>

class BwObjectImage;
class HotspotRecords;
class SfgConfigObjectHotspots;

// Moving hotspot records between the project's hotspots node and the editor,
// and the area mask files beside the pictures.
namespace HotspotStorage {

// Reuse bits of area hotspots: always set, then one per reused direction.
constexpr int reuseFlags = 0x08;
constexpr int reuseColumnBit = 0x10;
constexpr int reuseRowBit = 0x20;
constexpr int reuseStateBit = 0x40;

// Area switches stored in the hotspots node.
struct AreaSwitches
{
    bool enabled = false;
    int reuseBits = reuseFlags;
};

// Fills the records (emptied first) from the node's items in document order.
AreaSwitches load(const SfgConfigObjectHotspots *node, HotspotRecords *records);

// Rebuilds the node's items from the records: areas 1..255 (only when
// enabled), then point and then polygon hotspots. Without areas enabled the
// node's "reuse" value is left as it is.
void save(const HotspotRecords &records, const AreaSwitches &switches, SfgConfigObjectHotspots *node);

// The mask file image of a working mask (area number in the red channel):
// 8-bit indexed on the system palette. `touched` counts the words that are
// not all zero.
QImage maskFileImage(const QImage &workingMask, int *touched);

enum class MaskLoad {
    None,      // no mask: the mask is all zero (untouched)
    Loaded,    // the mask's area numbers, every word touched
    WrongSize, // the part of the file that overlaps the picture was taken
    Unreadable // the file exists but could not be read: the mask is all zero
};

// Fills `mask` (already of the picture's size, RGB32) from the slot's mask:
// the one kept for the project's save, the mask file, or for a project made
// from a QuickTime VR movie the movie's hotspot picture. `problem` says what
// was wrong with a mask that was not loaded whole.
MaskLoad loadMask(BwObjectImage *slot, QImage *mask, QString *problem);

// Makes every word of the mask all zero (untouched); QImage::fill would set
// the alpha of an RGB32 image.
void clearMask(QImage *mask);

// Converts an indexed (or any) picture on the system palette into working
// mask words over the overlapping part of `mask`; the rest becomes zero.
void indexedToMask(const QImage &indexed, QImage *mask);

} // namespace HotspotStorage
