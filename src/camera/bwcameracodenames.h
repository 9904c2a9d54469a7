#pragma once

#include <QString>

// Names of the codes cameras send and answer, for log lines (not translated).
QString propertyCodeStr(quint16 code);
QString formatCodeStr(quint16 code);
QString eventCodeStr(quint16 code);
QString responseCodeStr(quint16 code);
QString commandCodeStr(quint16 code);
// Error texts of the Canon camera layer's result codes.
QString edsErrorStr(quint32 code);
// Four-place blank-padded lower-case hexadecimal used in device listings.
QString ptpHexField(quint32 code);
