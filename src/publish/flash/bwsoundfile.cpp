/*
 * Parses an MP3 held in memory. readMp3Data walks from the start, and findNextMp3Frame skips ID3
 * tags, finds the next byte 0xFF and decodes the header fields that follow into members. A frame
 * with a known length is copied into frames, and the frame and sample counts grow with it. A
 * header with no usable length moves the walk on by 4 bytes.
 */
#include "publish/flash/bwsoundfile.h"

#include <QFile>

namespace {

// Indexed by the header's four-bit rate index; the first and last entries are 0, which gives no
// frame length.
const int mpeg1Rates[16] = {0, 32000, 40000, 48000, 56000, 64000, 80000, 96000, 112000, 128000, 160000,
                            192000, 224000, 256000, 320000, 0};
const int mpeg2Rates[16] = {0, 8000, 16000, 24000, 32000, 40000, 48000, 56000, 64000, 80000, 96000,
                            112000, 128000, 144000, 160000, 0};
// Indexed by version, then by the two-bit sample index; version 1 has no rates.
const int sampleRates[4][3] = {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};

} // namespace

int BwSoundFile::skipId3(int at) const
{
    // ID3v2: "ID3", version (2), flags (1), size as four 7-bit bytes; a footer adds 10.
    if (at + 10 <= input.size() && input.mid(at, 3) == "ID3") {
        const auto b = [&](int i) { return int(quint8(input[at + i])); };
        // Each byte gives 7 bits, e.g. 00 00 02 01 is 2 × 128 + 1 = 257, so the tag ends at at +
        // 10 + 257.
        const qint64 size = (qint64(b(6) & 0x7F) << 21) | ((b(7) & 0x7F) << 14) | ((b(8) & 0x7F) << 7) | (b(9) & 0x7F);
        const qint64 footer = (b(5) & 0x10) ? 10 : 0;
        // The result is clamped to the input size, so a tag that claims too much ends the walk at
        // the end of the data.
        return int(qMin<qint64>(at + 10 + size + footer, input.size()));
    }
    // ID3v1: "TAG" and 125 bytes.
    if (at + 128 <= input.size() && input.mid(at, 3) == "TAG")
        return at + 128;
    return at;
}

bool BwSoundFile::findNextMp3Frame()
{
    int pos = position;
    for (;;) {
        const int skipped = skipId3(pos);
        if (skipped != pos) {
            pos = skipped;
            continue;
        }
        // There must be room for a full 4-byte header.
        if (pos + 4 > input.size())
            return false;
        if (quint8(input[pos]) == 0xFF)
            break;
        ++pos;
    }
    position = pos;
    const int b1 = quint8(input[pos + 1]), b2 = quint8(input[pos + 2]), b3 = quint8(input[pos + 3]);
    version = (b1 >> 3) & 3;
    layer = (b1 >> 1) & 3;
    protection = b1 & 1;
    const int rateIndex = b2 >> 4;
    const int sampleIndex = (b2 >> 2) & 3;
    paddingBit = (b2 >> 1) & 1;
    privateBit = b2 & 1;
    channelMode = b3 >> 6;
    modeExtension = (b3 >> 4) & 3;
    flagBits = (b3 >> 2) & 3;
    emphasis = b3 & 3;
    bitRate = 0;
    // Only Layer III headers (layer bits 1) with a defined version get a bit rate.
    if (layer == 1 && version != 1)
        bitRate = version == 3 ? mpeg1Rates[rateIndex] : mpeg2Rates[rateIndex];
    sampleRate = sampleIndex < 3 ? sampleRates[version][sampleIndex] : 0;
    if (bitRate > 0 && sampleRate > 0)
        frameLength = (version == 3 ? 144 : 72) * bitRate / sampleRate + paddingBit;
    else
        frameLength = -1;
    return true;
}

void BwSoundFile::readMp3Data(const QByteArray &mp3)
{
    input = mp3;
    frames.clear();
    frames.reserve(mp3.size());
    position = 0;
    frameCount = 0;
    sampleCount = 0;
    // Reset state: frames gets enough room reserved that copying frames never needs to grow it.
    while (position + 4 < input.size()) {
        if (!findNextMp3Frame())
            break;
        if (frameLength <= 0) {
            position += 4;
            continue;
        }
        // A final frame cut short is counted but not copied.
        if (qint64(position) + frameLength <= input.size())
            frames.append(input.mid(position, frameLength));
        position += frameLength;
        ++frameCount;
        sampleCount += samplesPerFrame();
    }
}

void BwSoundFile::readMp3File(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened clears the input and leaves the other members as they were.
    if (!file.open(QIODevice::ReadOnly)) {
        input.clear();
        return;
    }
    readMp3Data(file.readAll());
}
