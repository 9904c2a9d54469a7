/*
 * Shows, in a rich-text label, the file names a sequence pattern gives the corners of a grid, then
 * an optional note and a help link. showNames rebuilds the whole text on each call with a fresh
 * engine, so a note set by setNote appears only at the next showNames.
 */
#include "dialogs/project/sequencepatternpreview.h"

#include "foundation/bwhelppage.h"
#include "foundation/widgets/appprompts.h"
#include "project/sequencepatternengine.h"

#include <QUrl>

SequencePatternPreview::SequencePatternPreview(QWidget *parent)
    : QLabel(QStringLiteral("-"), parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::RichText);
    // Activated links go to appPrompts().openUrl rather than being followed by the label itself.
    connect(this, &QLabel::linkActivated, this, [](const QString &link) { appPrompts().openUrl(QUrl(link)); });
}

void SequencePatternPreview::showNames(const QString &pattern, int columns, int rows, int states,
                                       const SfgConfigObject *config)
{
    SequencePatternEngine engine;
    const auto row = [&](int column, int gridRow, int state) {
        // Plain decimals, as the pattern's names have them.
        const QString caption = state > 0 ? tr("Column %1, Row %2, State %3:").arg(column).arg(gridRow).arg(state)
                                          : tr("Column %1, Row %2:").arg(column).arg(gridRow);
        // The animation position is fixed at 0 of 1, so a pattern that uses anim sees a single
        // frame.
        const QString name = engine.evaluate(pattern, column, gridRow, state, 0, columns, rows, states, 1, config);
        return QStringLiteral("<tr><td>") + caption + QStringLiteral("</td>\n<td><b>") + name.toHtmlEscaped()
            + QStringLiteral("</b></td>\n</tr>");
    };
    // Cell padding keeps the caption off the name in either direction.
    QString text = QStringLiteral("<table cellpadding=\"4\">");
    text += row(0, 0, 0);
    // Corner rows appear only for sizes above one: 36 columns, 2 rows and 1 state give (0,0),
    // (35,0) and (35,1).
    if (columns > 1)
        text += row(columns - 1, 0, 0);
    if (rows > 1)
        text += row(columns - 1, rows - 1, 0);
    if (states > 1)
        text += row(columns - 1, rows - 1, states - 1);
    text += QStringLiteral("</table><br/>");
    if (!m_note.isEmpty())
        text += m_note.toHtmlEscaped() + QStringLiteral("<br/><br/>");
    const QUrl help = helpPageUrl(QStringLiteral("sequence-pattern"));
    // An empty URL means the help page could not be stored, and the sentence is left out.
    if (!help.isEmpty())
        text += tr("For a detailed description read the <a href=\"%1\">help page</a>.")
                    .arg(help.toString(QUrl::FullyEncoded).toHtmlEscaped());
    setText(text);
}
