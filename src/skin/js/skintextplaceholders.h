#pragma once

#include <QString>

// "$" placeholders of skin texts and action values. A text becomes a script
// expression: a double-quoted literal with each placeholder spliced in as a
// concatenated player call.

// Every placeholder of a quoted literal replaced.
QString evaluationString(QString text);
// Only "$hs", "$hu" and "$ht", in the form for hotspot template code.
QString evaluationHotspotString(QString text);
// The expression without an empty literal at its start or end.
QString cleanEvString(QString text);
// Script expression of a raw skin text.
QString fullEvaluationString(QString text);
// The same for code of a hotspot template.
QString fullEvaluationHotspotString(QString text);
// Number of a value expression: enclosing quotes dropped, "," read as ".";
// 0 when it is not a number.
double strToFloat(QString value);
int strToInt(QString value);

// Script code typed by the user, its placeholders replaced by their bare
// expressions; a placeholder between single quotes loses the quotes.
QString expandScriptCode(QString code, bool hotspotTemplate);
