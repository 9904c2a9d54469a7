/*
 * Walks every path through a method body's bytecode from offset 0, tracking the operand stack
 * depth and the scope depth counted above the initial scope depth, and returns the first problem
 * it meets as text. A work list holds branch targets still to follow. Each straight run ends at a
 * return, at an already visited offset or at an error. The map of visited offsets keeps the depths
 * first seen there, so a later arrival with other depths fails, and loops end once they come back
 * to a visited offset.
 */
#include "publish/flash/flashabcverifier.h"

#include "publish/flash/flashabcfile.h"

#include <QMap>
#include <QVector>

namespace {

// One pending path: the offset of its next instruction and the depths on entry to it.
struct State
{
    int offset;
    int stack;
    int scope;
};

} // namespace

QString verifyAbcMethodBody(const FlashAbcFile &abc, const FlashMethodBody &body)
{
    const QByteArray &code = body.code;
    // The depths and counts are unsigned 30-bit values of the block: read
    // as they stand, also the largest a damaged block holds.
    const qint64 maxScope = qint64(body.maxScopeDepth) - qint64(body.initScopeDepth);
    if (maxScope < 0)
        return QStringLiteral("max scope depth below init scope depth");
    QMap<int, QPair<int, int>> seen;
    QVector<State> work{{0, 0, 0}};
    while (!work.isEmpty()) {
        State s = work.takeLast();
        for (;;) {
            if (s.offset < 0 || s.offset >= code.size())
                return QStringLiteral("execution leaves the code at %1").arg(s.offset);
            // An offset reached again ends this path. It passes only with the same depths, and
            // this also stops loops from being walked forever.
            if (seen.contains(s.offset)) {
                if (seen[s.offset] != qMakePair(s.stack, s.scope))
                    return QStringLiteral("stack depths differ where paths meet at %1").arg(s.offset);
                break;
            }
            seen.insert(s.offset, qMakePair(s.stack, s.scope));
            const int at = s.offset;
            const quint8 op = quint8(code[at]);
            int pos = at + 1;
            // Reads a variable-length unsigned value of up to five bytes, seven bits each, low
            // group first. Bytes past the end count as zero, so a truncated operand still ends the
            // read. Example: 0x81 0x01 gives 1 | 1<<7 = 129.
            const auto u30 = [&]() {
                quint32 value = 0;
                for (int i = 0; i < 5; ++i) {
                    const quint8 byte = pos < code.size() ? quint8(code[pos]) : 0;
                    ++pos;
                    value |= quint32(byte & 0x7F) << (7 * i);
                    if (!(byte & 0x80))
                        break;
                }
                return value;
            };
            const auto u8 = [&]() { return pos < code.size() ? quint8(code[pos++]) : quint8(0); };
            // Index 0 is refused, as is any index past the pool.
            const auto multiName = [&](quint32 index) { return index > 0 && index < quint32(abc.multiNamePool.size()); };
            // Argument counts are as large as the block says.
            qint64 pop = 0, push = 0;
            bool end = false;
            QString bad;
            switch (op) {
            // These four opcodes differ only in the local index, 0 to 3, which is taken from the
            // opcode itself.
            case 0xD0: case 0xD1: case 0xD2: case 0xD3:
                if (op - 0xD0 >= qint64(body.localCount))
                    bad = QStringLiteral("local %1 beyond the local count").arg(op - 0xD0);
                push = 1;
                break;
            // Scope pushes take a value from the operand stack. The scope range is checked after
            // each step against 0..maxScope, e.g. maxScopeDepth 3 and initScopeDepth 1 allow 0..2.
            case 0x30: pop = 1; ++s.scope; break;
            case 0x1D: --s.scope; break;
            case 0x5D: case 0x60:
                if (!multiName(u30()))
                    bad = QStringLiteral("invalid multiname");
                push = 1;
                break;
            case 0x65: u8(); push = 1; break;
            case 0x24: u8(); push = 1; break;
            case 0x2A: pop = 1; push = 2; break;
            case 0x2C:
                if (u30() >= quint32(abc.stringPool.size()))
                    bad = QStringLiteral("invalid string");
                push = 1;
                break;
            case 0x58:
                if (u30() >= quint32(abc.classes.size()))
                    bad = QStringLiteral("invalid class");
                pop = 1;
                push = 1;
                break;
            case 0x68:
                if (!multiName(u30()))
                    bad = QStringLiteral("invalid multiname");
                pop = 2;
                break;
            // Pops one more than the count in its operand and pushes nothing.
            case 0x49: pop = qint64(u30()) + 1; break;
            case 0x4A: {
                if (!multiName(u30()))
                    bad = QStringLiteral("invalid multiname");
                pop = qint64(u30()) + 1;
                push = 1;
                break;
            }
            case 0x47: end = true; break;
            case 0x48: pop = 1; end = true; break;
            case 0x14: {
                // The branch offset is a signed 24-bit little-endian value counted from pos, the
                // end of the instruction. Bytes FE FF FF give 0xFFFFFE, whose top bit makes it -2,
                // a target two bytes before pos.
                const int b0 = u8(), b1 = u8(), b2 = u8();
                int offset = b0 | (b1 << 8) | (b2 << 16);
                if (offset & 0x800000)
                    offset -= 0x1000000;
                // The taken path leaves with the two compared values gone, so underflow is checked
                // before the target is queued. The fall-through path takes the same pop below.
                if (s.stack < 2)
                    return QStringLiteral("stack underflow at %1").arg(at);
                work.append({pos + offset, s.stack - 2, s.scope});
                pop = 2;
                break;
            }
            default:
                return QStringLiteral("unsupported instruction %1 at %2").arg(op, 2, 16, QLatin1Char('0')).arg(at);
            }
            if (!bad.isEmpty())
                return bad + QStringLiteral(" at %1").arg(at);
            if (s.stack < pop)
                return QStringLiteral("stack underflow at %1").arg(at);
            // Depths change only after all operands are read, so pos already points at the next
            // instruction.
            s.stack += int(push - pop);
            if (s.stack > qint64(body.maxStack))
                return QStringLiteral("stack above max stack %1 at %2").arg(body.maxStack).arg(at);
            if (s.scope < 0 || s.scope > maxScope)
                return QStringLiteral("scope depth out of range at %1").arg(at);
            if (end)
                break;
            s.offset = pos;
        }
    }
    return QString();
}
