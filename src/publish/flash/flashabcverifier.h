#pragma once

#include <QString>

class FlashAbcFile;
struct FlashMethodBody;

// Checks a method body of the instructions the publishing code generates:
// every path keeps the operand stack within 0..max stack, the scope stack
// within the body's scope depths and the locals below the local count, every
// branch lands on an instruction with the same stack depth, and every index
// names an existing entry. Returns an empty text when the body passes,
// otherwise what is wrong. Other instructions are reported as unsupported.
QString verifyAbcMethodBody(const FlashAbcFile &abc, const FlashMethodBody &body);
