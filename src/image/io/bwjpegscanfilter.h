#pragma once

#include <QByteArray>

#include <cstddef>

// Drops from a progressive JPEG stream the AC scans of the components whose
// blocks are decoded from their DC coefficient alone (a decode at 1/8 of the
// size), so that only the data the picture is made of gets entropy-decoded.
// Everything else passes through unchanged. The stream is filtered from the
// first scan's data on, in pieces of any size; after the end marker, or at a
// scan header that makes no sense, bytes pass through as they come.
class BwJpegScanFilter
{
public:
    // Bytes a call may give beyond the ones it is given: a scan header held
    // back until it is whole, and a marker's first byte.
    static constexpr size_t maxHeld = 17;

    // `components`: the frame's component ids; `dcOnly`: those whose AC
    // scans are dropped.
    BwJpegScanFilter(const QByteArray &components, const QByteArray &dcOnly);

    // A scan read before the filter starts: its component ids, spectral
    // band and successive approximation bits.
    void scan(const QByteArray &components, int spectralStart, int spectralEnd, int high, int low);

    // Filters the next `size` bytes into `out`, which has room for
    // `size + maxHeld` bytes; returns how many it wrote.
    size_t filter(const unsigned char *in, size_t size, unsigned char *out);
    // The stream ended: writes what is held back (at most maxHeld bytes) and
    // passes whatever comes after through.
    size_t end(unsigned char *out);
    // A scan refines coefficients that no scan before it sent, or sends
    // them again: scans are missing or damaged. The first such component
    // index and coefficient, or -1.
    int bogusComponent() const { return m_bogusComponent; }
    int bogusCoefficient() const { return m_bogusCoefficient; }

private:
    enum class State { Data, ScanHeader, Length, Segment, Through };

    // Writes what is held back; from here on every byte passes.
    void passThrough(unsigned char *&out);
    void marker(unsigned char code, unsigned char *&out);
    void scanHeaderByte(unsigned char byte, unsigned char *&out);
    void put(unsigned char byte, unsigned char *&out);

    QByteArray m_components;
    QByteArray m_dcOnly;
    // The point transform each component's coefficients are known to, -1
    // before their first scan.
    signed char m_bits[4][64];
    int m_bogusComponent = -1;
    int m_bogusCoefficient = -1;
    State m_state = State::Data;
    // The current scan's data is passed on.
    bool m_keep = true;
    // The last data byte was 0xFF: a marker or a stuffed byte follows.
    bool m_afterFF = false;
    unsigned char m_held[maxHeld];
    size_t m_heldSize = 0;
    // Length bytes read of a marker segment, and its payload bytes left.
    int m_lengthBytes = 0;
    int m_remaining = 0;
};
