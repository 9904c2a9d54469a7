/*
 * Filters a progressive JPEG stream through a state machine kept across calls: entropy-coded data
 * is copied or dropped in runs up to each 0xFF, the byte after an 0xFF decides between stuffing,
 * restart and marker, marker segments pass by their length, and a scan header is held in m_held
 * until whole. scan() records each component's point transform per coefficient, so scans that
 * refine unsent coefficients are flagged. A scan is dropped when it starts past the DC coefficient
 * and every component in it is DC-only; its data, restarts included, stays dropped until the next
 * other marker. end() flushes held bytes and turns to pass-through.
 */
#include "image/io/bwjpegscanfilter.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace {

const unsigned char markerStart = 0xFF;
const unsigned char startOfImage = 0xD8;
const unsigned char endOfImage = 0xD9;
const unsigned char startOfScan = 0xDA;
// Like SOI, EOI and the restart markers, this marker has no length field.
const unsigned char temporary = 0x01;

bool isRestart(unsigned char code)
{
    return code >= 0xD0 && code <= 0xD7;
}

// A scan header's length: 6 bytes and 2 a component, of one to four.
bool plausibleScanLength(int length)
{
    // One component gives 6 + 2 = 8, four give 14.
    return length >= 8 && length <= 14 && length % 2 == 0;
}

} // namespace

BwJpegScanFilter::BwJpegScanFilter(const QByteArray &components, const QByteArray &dcOnly)
    : m_components(components.left(4)), m_dcOnly(dcOnly)
{
    // Every coefficient of every component starts as not yet sent.
    memset(m_bits, -1, sizeof(m_bits));
}

void BwJpegScanFilter::scan(const QByteArray &components, int spectralStart, int spectralEnd, int high, int low)
{
    for (const char id : components) {
        const int c = int(m_components.indexOf(id));
        if (c < 0 || spectralStart > spectralEnd || spectralEnd > 63)
            continue;
        signed char *bits = m_bits[c];
        // A scan sending AC coefficients before any DC scan of the component counts as bogus at
        // coefficient 0.
        const bool bogus = spectralStart > 0 && bits[0] < 0;
        for (int k = spectralStart; k <= spectralEnd; ++k) {
            // A scan's high bits must equal the last scan's low bits, or 0 for a first scan. DC
            // sent with high 0, low 1 leaves 1; a refinement with high 1, low 0 then passes, while
            // another first scan with high 0 is flagged. Only the first mismatch is kept.
            if ((bogus || high != qMax<int>(bits[k], 0)) && m_bogusComponent < 0) {
                m_bogusComponent = c;
                m_bogusCoefficient = bogus ? 0 : k;
            }
            bits[k] = static_cast<signed char>(low);
        }
    }
}

size_t BwJpegScanFilter::filter(const unsigned char *in, size_t size, unsigned char *out)
{
    unsigned char *const start = out;
    for (const unsigned char *const stop = in + size; in != stop; ++in) {
        const unsigned char byte = *in;
        switch (m_state) {
        case State::Through:
            *out++ = byte;
            break;
        case State::ScanHeader:
            scanHeaderByte(byte, out);
            break;
        case State::Length:
            *out++ = byte;
            // Big-endian length, counting its own two bytes: 0x0010 leaves 14 payload bytes, and 0
            // payload goes straight back to data.
            m_remaining = m_remaining << 8 | byte;
            if (++m_lengthBytes == 2) {
                m_remaining -= 2;
                // A length too short for itself: the decoder reports it.
                m_state = m_remaining < 0 ? State::Through : m_remaining == 0 ? State::Data : State::Segment;
            }
            break;
        case State::Segment:
            *out++ = byte;
            if (--m_remaining == 0)
                m_state = State::Data;
            break;
        case State::Data:
            if (!m_afterFF) {
                // Entropy-coded data up to the next 0xFF passes or is dropped whole.
                const auto *next = static_cast<const unsigned char *>(memchr(in, markerStart, size_t(stop - in)));
                const unsigned char *end = next ? next : stop;
                if (m_keep)
                    out = std::copy(in, end, out);
                // The loop steps past the 0xFF, or to the end.
                m_afterFF = next != nullptr;
                in = next ? next : stop - 1;
            } else if (byte == markerStart) {
                // A fill byte before a marker.
                put(markerStart, out);
            } else if (byte == 0x00 || isRestart(byte)) {
                m_afterFF = false;
                put(markerStart, out);
                // A stuffed zero or a restart marker belongs to the scan's data, so it is written
                // only when the scan is kept.
                put(byte, out);
            } else {
                m_afterFF = false;
                marker(byte, out);
            }
            break;
        }
    }
    return size_t(out - start);
}

size_t BwJpegScanFilter::end(unsigned char *out)
{
    unsigned char *const start = out;
    passThrough(out);
    return size_t(out - start);
}

void BwJpegScanFilter::passThrough(unsigned char *&out)
{
    // An incomplete scan header is written as received, since it can't be judged; a pending 0xFF
    // is written through put().
    if (m_state == State::ScanHeader) {
        for (size_t i = 0; i < m_heldSize; ++i)
            *out++ = m_held[i];
    } else if (m_state == State::Data && m_afterFF) {
        put(markerStart, out);
    }
    m_heldSize = 0;
    m_afterFF = false;
    m_state = State::Through;
}

void BwJpegScanFilter::marker(unsigned char code, unsigned char *&out)
{
    if (code == startOfScan) {
        // The scan header is held, starting with its marker, until scanHeaderByte can decide
        // whether the scan is kept.
        m_held[0] = markerStart;
        m_held[1] = code;
        m_heldSize = 2;
        m_state = State::ScanHeader;
        return;
    }
    // Any other marker ends a dropped scan, so it and what follows are written.
    m_keep = true;
    *out++ = markerStart;
    *out++ = code;
    if (code == endOfImage) {
        m_state = State::Through;
    } else if (code != startOfImage && code != temporary && !isRestart(code)) {
        m_lengthBytes = 0;
        m_remaining = 0;
        m_state = State::Length;
    }
}

void BwJpegScanFilter::scanHeaderByte(unsigned char byte, unsigned char *&out)
{
    m_held[m_heldSize++] = byte;
    // Four bytes give the length; the fifth gives the component count, checked against the length
    // at once.
    if (m_heldSize < 4)
        return;
    const int length = m_held[2] << 8 | m_held[3];
    const int components = m_heldSize > 4 ? m_held[4] : 0;
    if (!plausibleScanLength(length) || (m_heldSize > 4 && length != 6 + 2 * components)) {
        passThrough(out);
        return;
    }
    // The header is 2 + length bytes: one component gives FF DA, length, count, id, table, Ss, Se
    // and the approximation byte, ten bytes.
    if (m_heldSize < size_t(2 + length))
        return;
    const int spectralStart = m_held[5 + 2 * components];
    QByteArray ids;
    bool dcOnly = true;
    for (int i = 0; i < components; ++i) {
        ids += char(m_held[5 + 2 * i]);
        dcOnly = dcOnly && m_dcOnly.contains(ids.back());
    }
    const unsigned char approximation = m_held[7 + 2 * components];
    // Dropped scans are recorded too, so the progression check sees every scan.
    scan(ids, spectralStart, m_held[6 + 2 * components], approximation >> 4, approximation & 15);
    // A DC scan is always kept; an AC scan is dropped only when all its components are DC-only.
    m_keep = spectralStart == 0 || !dcOnly;
    if (m_keep) {
        for (size_t i = 0; i < m_heldSize; ++i)
            *out++ = m_held[i];
    }
    m_heldSize = 0;
    m_state = State::Data;
}

void BwJpegScanFilter::put(unsigned char byte, unsigned char *&out)
{
    if (m_keep)
        *out++ = byte;
}
