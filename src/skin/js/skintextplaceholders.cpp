/*
 * Turns skin texts that contain "$" placeholders into script code. A text is JSON-escaped into a
 * double-quoted literal, and each placeholder is replaced by a "+expression+" splice.
 * cleanEvString then drops an empty literal left at either end. The hotspot forms first rewrite
 * "$hs", "$hu" and "$ht" to the template's own hotspot, then apply the general table.
 * expandScriptCode inserts the bare expressions into user code. strToFloat and strToInt read
 * numbers leniently and give 0 on failure.
 */
#include "skin/js/skintextplaceholders.h"

#include "foundation/bwtexthelpers.h"

#include <QLocale>

namespace {

struct Placeholder
{
    const char *name;
    const char *expression;
};

// Applied in this order: a placeholder is only searched for after every row
// above it has been replaced.
const Placeholder placeholders[] = {
    {"$ap", "me.player.getPanN().toFixed(1)"},
    {"$an", "me.player.getPanNorth().toFixed(1)"},
    {"$at", "me.player.getTilt().toFixed(1)"},
    {"$af", "me.player.getFov().toFixed(1)"},
    {"$p", "(me.player.getPercentLoaded()*100.0).toFixed(0)"},
    {"$b", "(me.player.getPercentLoaded()*100000.0).toFixed(0)"},
    {"$t", "(100000.0).toFixed(0)"},
    {"$B", "(me.player.getPercentLoaded()*100.0).toFixed(1)"},
    {"$T", "(100.0).toFixed(1)"},
    {"$ver", "navigator.appVersion"},
    {"$ut", "me.player.userdata.title"},
    {"$ud", "me.player.userdata.description"},
    {"$ua", "me.player.userdata.author"},
    {"$ue", "me.player.userdata.datetime"},
    {"$uc", "me.player.userdata.copyright"},
    {"$us", "me.player.userdata.source"},
    {"$ui", "me.player.userdata.information"},
    {"$uo", "me.player.userdata.comment"},
    {"$lat", "me.player.userdata.latitude"},
    {"$lng", "me.player.userdata.longitude"},
    {"$hs", "me.player.hotspot.title"},
    {"$hu", "me.player.hotspot.url"},
    {"$ht", "me.player.hotspot.target"},
};

// The hotspot placeholders inside a hotspot template refer to the
// template's own hotspot.
const Placeholder hotspotPlaceholders[] = {
    {"$hs", "me.hotspot.title"},
    {"$hu", "me.hotspot.url"},
    {"$ht", "me.hotspot.target"},
};

template<size_t N>
QString spliceInto(QString text, const Placeholder (&table)[N])
{
    // The order of the table matters: "$ap" is replaced before "$p", so the "$p" at the end of
    // "$ap" is never taken on its own.
    for (const Placeholder &p : table) {
        // Worked example: "Pan $ap" becomes "\"Pan \"+me.player.getPanN().toFixed(1)+\"\"".
        // fullEvaluationString then removes the trailing +"".
        text.replace(QLatin1String(p.name),
                     QLatin1String("\"+") + QLatin1String(p.expression) + QLatin1String("+\""));
    }
    return text;
}

template<size_t N>
QString replaceBare(QString code, const Placeholder (&table)[N])
{
    for (const Placeholder &p : table) {
        const QString name = QLatin1String(p.name);
        const QString expression = QLatin1String(p.expression);
        // The quoted form is replaced first so that '$ap' loses its quotes. Any other occurrence
        // is replaced bare.
        code.replace(QLatin1Char('\'') + name + QLatin1Char('\''), expression);
        code.replace(name, expression);
    }
    return code;
}

QString unquoted(QString value)
{
    // One pair of double quotes is removed only when the value both starts and ends with one.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    return value;
}

QString quotedLiteral(const QString &text)
{
    return QLatin1Char('"') + QString::fromLatin1(escapeJson(text)) + QLatin1Char('"');
}

} // namespace

QString evaluationString(QString text)
{
    return spliceInto(std::move(text), placeholders);
}

QString evaluationHotspotString(QString text)
{
    return spliceInto(std::move(text), hotspotPlaceholders);
}

QString cleanEvString(QString text)
{
    // Only the exact empty-literal joins at the ends are removed. A text that is entirely literal
    // stays one quoted string.
    if (text.startsWith(QLatin1String("\"\"+")))
        text.remove(0, 3);
    if (text.endsWith(QLatin1String("+\"\"")))
        text.chop(3);
    return text;
}

QString fullEvaluationString(QString text)
{
    return cleanEvString(evaluationString(quotedLiteral(text)));
}

QString fullEvaluationHotspotString(QString text)
{
    // The hotspot table runs first, so "$hs" becomes me.hotspot.title and the general table no
    // longer finds it.
    return cleanEvString(evaluationString(evaluationHotspotString(quotedLiteral(text))));
}

double strToFloat(QString value)
{
    value = unquoted(std::move(value));
    // A decimal comma is accepted: "1,5" becomes 1.5. The C locale keeps "." as the decimal point
    // whatever the system setting is.
    value.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double number = QLocale::c().toDouble(value, &ok);
    return ok ? number : 0.0;
}

int strToInt(QString value)
{
    bool ok = false;
    // No comma is swapped here, so "1,5" and "\"2.0\"" both give 0.
    const int number = unquoted(std::move(value)).toInt(&ok, 10);
    return ok ? number : 0;
}

QString expandScriptCode(QString code, bool hotspotTemplate)
{
    // Hotspot names are replaced first so that the general table does not claim them.
    if (hotspotTemplate)
        code = replaceBare(std::move(code), hotspotPlaceholders);
    return replaceBare(std::move(code), placeholders);
}
