#pragma once

// The readers log what they find; at thousands of inputs a second that log
// only slows the fuzzer down. QT_LOGGING_RULES still turns it back on.

#include <QLoggingCategory>
#include <QString>

inline void fuzzQuiet()
{
    static const bool quiet =
        (QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false")), true);
    (void)quiet;
}
