/*
 * Builds the zoom shortcut lists from fixed keys followed by the platform's bindings, dropping
 * empty and repeated sequences and keeping the order in which they were first seen.
 */
#include "foundation/widgets/bwzoomshortcuts.h"

namespace {

QList<QKeySequence> withoutRepeats(QList<QKeySequence> keys, QKeySequence::StandardKey standard)
{
    keys += QKeySequence::keyBindings(standard);
    QList<QKeySequence> once;
    for (const QKeySequence &key : std::as_const(keys)) {
        // Whole sequences are compared, so Ctrl++ and Ctrl+= stay distinct.
        if (!key.isEmpty() && !once.contains(key))
            once << key;
    }
    return once;
}

} // namespace

QList<QKeySequence> zoomInShortcuts()
{
    return withoutRepeats({QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))},
                          QKeySequence::ZoomIn);
}

QList<QKeySequence> zoomOutShortcuts()
{
    return withoutRepeats({QKeySequence(QStringLiteral("Ctrl+-"))}, QKeySequence::ZoomOut);
}
