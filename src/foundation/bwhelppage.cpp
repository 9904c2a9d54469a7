/*
 * Builds the program's help as one self-contained HTML page in the interface language and stores
 * it in the per-user application data folder on demand. Small helpers wrap text in tags, table
 * rows and code spans; two section builders hold the longer parts, and helpPageText joins
 * everything in a fixed order. helpPageUrl compares the stored file with a freshly built page,
 * rewrites it only when they differ, and returns a file URL whose fragment picks a section, or an
 * empty URL when the page cannot be stored.
 */
#include "foundation/bwhelppage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// A text of the page in the interface language.
QString text(const char *source)
{
    // Translates in the HelpPage context; QT_TRANSLATE_NOOP at the call sites only marks the same
    // strings for extraction, so context and text must match there.
    return QCoreApplication::translate("HelpPage", source);
}

QString element(const char *tag, const QString &content)
{
    // The closing tag repeats the name and a newline follows: element("p", "Hi") gives
    // "<p>Hi</p>\n".
    return QStringLiteral("<%1>%2</%1>\n").arg(QLatin1String(tag), content);
}

QString heading(const char *id, const QString &title)
{
    return QStringLiteral("\n<h2 id=\"%1\">%2</h2>\n").arg(QLatin1String(id), title);
}

QString row(const QStringList &cells, const char *tag = "td")
{
    QString cellText;
    for (const QString &cell : cells)
        cellText += element(tag, cell).trimmed();
    return element("tr", cellText);
}

QString code(const char *source)
{
    // Sources are Latin-1 literals, escaped so quotes and operators such as < show as typed.
    return QStringLiteral("<code>%1</code>").arg(QString::fromLatin1(source).toHtmlEscaped());
}

QString sequencePatternSection(const QString &title)
{
    // This id must match the section callers pass to helpPageUrl, such as the pattern preview's
    // "sequence-pattern".
    QString section = heading("sequence-pattern", title);
    section += element("p", text(QT_TRANSLATE_NOOP("HelpPage",
        "A sequence pattern is a script expression evaluated once for every slot of the grid; its value is the "
        "file name of that slot's picture, relative to the input folder. These names are set for each "
        "evaluation:")));
    QString names = row({text(QT_TRANSLATE_NOOP("HelpPage", "Name")), text(QT_TRANSLATE_NOOP("HelpPage", "Value"))},
                        "th");
    names += row({code("column") + QStringLiteral(", ") + code("row") + QStringLiteral(", ") + code("state")
                      + QStringLiteral(", ") + code("anim"),
                  text(QT_TRANSLATE_NOOP("HelpPage", "the slot's position, each counted from 0"))});
    names += row({code("columns") + QStringLiteral(", ") + code("rows") + QStringLiteral(", ") + code("states")
                      + QStringLiteral(", ") + code("anims"),
                  text(QT_TRANSLATE_NOOP("HelpPage", "the size of the grid"))});
    names += row({code("lfill(text, width, fill)"),
                  text(QT_TRANSLATE_NOOP("HelpPage", "<code>text</code> padded on the left with <code>fill</code> "
                                                     "(a blank when left out) to <code>width</code> characters; "
                                                     "<code>fill</code> is the same function"))});
    names += row({code("rfill(text, width, fill)"), text(QT_TRANSLATE_NOOP("HelpPage", "the same, padded on the right"))});
    QStringList metadata;
    // Each metadata name becomes its own code span, and all are joined with commas in one cell.
    for (const char *name : {"title", "description", "author", "datetime", "copyright", "source", "comment",
                             "information"})
        metadata << code(name);
    names += row({metadata.join(QStringLiteral(", ")),
                  text(QT_TRANSLATE_NOOP("HelpPage", "the project's metadata, where it is known"))});
    section += element("table", QLatin1Char('\n') + names);

    section += element("p", text(QT_TRANSLATE_NOOP("HelpPage", "Examples for a grid of 36 columns and 2 rows:")));
    const char *position = QT_TRANSLATE_NOOP("HelpPage", "Column %1, Row %2");
    // Header texts are translated, while the example names in the cells are literal results.
    QString examples = row({text(QT_TRANSLATE_NOOP("HelpPage", "Pattern")), text(position).arg(0).arg(0),
                            text(position).arg(35).arg(1)},
                           "th");
    examples += row({code("'image_' + row + '_' + column + '.jpg'"), QStringLiteral("image_0_0.jpg"),
                     QStringLiteral("image_1_35.jpg")});
    // For the last slot, row 1, column 35 of 36 columns gives 1 * 36 + 35 + 1 = 72, padded to
    // IMG_0072.JPG; the turn example gives 35 * 10 = 350.
    examples += row({code("'IMG_' + lfill(row * columns + column + 1, 4, '0') + '.JPG'"),
                     QStringLiteral("IMG_0001.JPG"), QStringLiteral("IMG_0072.JPG")});
    examples += row({code("'turn/' + lfill(column * 10, 3, '0') + '.png'"), QStringLiteral("turn/000.png"),
                     QStringLiteral("turn/350.png")});
    // The patterns class lets the stylesheet keep these cells left to right.
    section += QStringLiteral("<table class=\"patterns\">\n") + examples + QStringLiteral("</table>\n");
    section += element("p", text(QT_TRANSLATE_NOOP("HelpPage",
        "The Input window shows the names the pattern gives for the first and the last slots while you type. A "
        "pattern that runs too long or gives no text shows an error text instead of a name.")));
    return section;
}

QString batchSection(const QString &title)
{
    QString section = heading("batch", title);
    section += element("p", text(QT_TRANSLATE_NOOP("HelpPage",
        "Without a window the program creates the outputs of a project file, or of a folder of pictures poured "
        "into a template project:")));
    // The translated placeholders are escaped because they go into a pre element built from raw
    // markup.
    section += element("pre", QStringLiteral("spinforge -x project.sfgr\nspinforge -x [%1] %2 -t template.sfgr")
                                  .arg(text(QT_TRANSLATE_NOOP("HelpPage", "options")).toHtmlEscaped(),
                                       text(QT_TRANSLATE_NOOP("HelpPage", "picture-folder")).toHtmlEscaped()));
    QString options = row({text(QT_TRANSLATE_NOOP("HelpPage", "Option")), text(QT_TRANSLATE_NOOP("HelpPage", "Effect"))},
                          "th");
    options += row({code("--askprocess") + QStringLiteral(", ") + code("--askvp") + QStringLiteral(", ")
                        + code("--askud"),
                    text(QT_TRANSLATE_NOOP("HelpPage",
                                           "show the image-processing, viewing-parameters or user-data dialog first"))});
    options += row({code("--createprojectfile"),
                    text(QT_TRANSLATE_NOOP("HelpPage", "write the project file into the picture folder"))});
    options += row({code("--nooutput"), text(QT_TRANSLATE_NOOP("HelpPage", "create no outputs"))});
    options += row({code("--allowoutside"),
                    text(QT_TRANSLATE_NOOP("HelpPage", "let outputs be written outside the project's folder; "
                                                       "without it such an output is refused"))});
    options += row({code("--debug"), text(QT_TRANSLATE_NOOP("HelpPage", "log to spinforge.log in the current folder"))});
    section += element("table", QLatin1Char('\n') + options);
    section += element("p", text(QT_TRANSLATE_NOOP("HelpPage",
        "An export never replaces a file the project reads (its pictures, the project file, hotspot masks, the "
        "skin or the page template).")));
    return section;
}

} // namespace

QString helpPageText()
{
    // The direction comes from a catalogue entry whose source text is LTR; only a translation of
    // exactly RTL turns the page around.
    const bool rightToLeft =
        QCoreApplication::translate("CurrentLanguage", "LTR", "Writing direction : LTR or RTL") == QLatin1String("RTL");
    //: The language code of this catalogue, for the help page's lang attribute.
    const QString language = QCoreApplication::translate("HelpPage", "en");
    const QString title = text(QT_TRANSLATE_NOOP("HelpPage", "Help"));

    // The lang attribute, and dir="rtl" for right-to-left catalogues, on the html element let the
    // browser lay out the translated text.
    QString page = QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\"%2>\n<head>\n<meta charset=\"utf-8\">\n")
                       .arg(language.toHtmlEscaped(), rightToLeft ? QStringLiteral(" dir=\"rtl\"") : QString());
    page += element("title", title);
    // Code, file names and examples read left to right in every language.
    page += QStringLiteral(
        "<style>\n"
        "body { font-family: sans-serif; max-width: 46em; margin: 2em auto; padding: 0 1em; line-height: 1.45; }\n"
        "code, pre { background: #f2f2f2; padding: 0 .2em; direction: ltr; unicode-bidi: isolate; }\n"
        "pre { padding: .5em; overflow-x: auto; text-align: left; }\n"
        "table { border-collapse: collapse; }\n"
        "td, th { border: 1px solid #ccc; padding: .2em .5em; text-align: start; vertical-align: top; }\n"
        "table.patterns td { direction: ltr; unicode-bidi: isolate; }\n"
        "</style>\n</head>\n<body>\n");
    page += element("h1", title);
    page += element("p", text(QT_TRANSLATE_NOOP("HelpPage",
        "A project arranges the photographs of an object in a grid: columns are the positions around the object, "
        "rows the elevations, states variants of the object. Everything else about the movie (processing, viewing "
        "parameters, metadata, hotspots and outputs) is stored in the project file (<code>.sfgr</code>).")));

    // This order fixes the table of contents and is read back by index below; inserting an entry
    // shifts every sections.at() that follows.
    const QList<QPair<const char *, QString>> sections{
        {"input", text(QT_TRANSLATE_NOOP("HelpPage", "Input"))},
        {"sequence-pattern", text(QT_TRANSLATE_NOOP("HelpPage", "Sequence patterns"))},
        {"positions", text(QT_TRANSLATE_NOOP("HelpPage", "Counting positions"))},
        {"drawing", text(QT_TRANSLATE_NOOP("HelpPage", "Drawing masks and hotspots"))},
        {"batch", text(QT_TRANSLATE_NOOP("HelpPage", "Batch export"))},
        {"updates", text(QT_TRANSLATE_NOOP("HelpPage", "Update checks"))}};
    QString contents;
    // Each entry links to the heading with the same id further down the page.
    for (const auto &[id, name] : sections)
        contents += element("li", QStringLiteral("<a href=\"#%1\">%2</a>").arg(QLatin1String(id), name));
    page += element("ul", QLatin1Char('\n') + contents);

    page += heading("input", sections.at(0).second);
    page += element("p", text(QT_TRANSLATE_NOOP("HelpPage", "The Input window chooses where the pictures come from:")));
    // The list items hold translated markup, so they are not escaped.
    page += element("ul", QLatin1Char('\n')
        + element("li", text(QT_TRANSLATE_NOOP("HelpPage",
              "<b>Individual Images</b>: pictures are added and arranged in the Light Table window (Input › Open "
              "Light Table or the main window's Light Table button).")))
        + element("li", text(QT_TRANSLATE_NOOP("HelpPage",
              "<b>Image Sequence</b>: the pictures of a folder whose file names follow a pattern; every slot of the "
              "grid gets the name the pattern gives for it."))));

    page += sequencePatternSection(sections.at(1).second);

    page += heading("positions", sections.at(2).second);
    page += element("p", text(QT_TRANSLATE_NOOP("HelpPage",
        "Columns, rows and states are counted from 0 wherever a position is shown: in the Input window's pattern "
        "preview, in the Light Table's tool tips and in its state list.")));

    page += heading("drawing", sections.at(3).second);
    page += element("p", text(QT_TRANSLATE_NOOP("HelpPage",
        "Mask polygons (Image Processing, Masks) and hotspot polygons and points (Hotspot Editor) start with a "
        "<b>double-click</b> on the picture. A polygon's further corners follow with single clicks; a right-click "
        "ends it.")));

    page += batchSection(sections.at(4).second);

    page += heading("updates", sections.at(5).second);
    // The paragraph's %1 is filled with the settings file path as a code span.
    page += element("p", text(QT_TRANSLATE_NOOP("HelpPage",
        "Help › Check for Updates reads an update feed (an HTTPS address). No feed is set by default, so no check "
        "runs on its own. To use one, enter its address as <code>url</code> in the <code>[versioncheck]</code> "
        "section of the program's settings file, %1:"))
        .arg(code("~/.config/DrVerhoek/Wheelcraft.conf")));
    // The placeholder sits in bdi so its direction does not disturb the brackets around it in
    // right-to-left text.
    page += element("pre", QStringLiteral("[versioncheck]\nurl=&lt;<bdi>%1</bdi>&gt;")
                               .arg(text(QT_TRANSLATE_NOOP("HelpPage", "the feed's HTTPS address")).toHtmlEscaped()));
    page += QStringLiteral("</body>\n</html>\n");
    return page;
}

QUrl helpPageUrl(const QString &section)
{
    // The page is built in full on every call, so a language change shows up at the next request.
    const QByteArray page = helpPageText().toUtf8();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/help");
    const QString path = folder + QStringLiteral("/index.html");
    QFile current(path);
    // A page of another version or language is replaced.
    if (!current.open(QIODevice::ReadOnly) || current.readAll() != page) {
        current.close();
        // QSaveFile writes to a temporary file and replaces the page only on commit, so a failed
        // write leaves the old page in place.
        QSaveFile copy(path);
        // Any failed step, from creating the folder to the commit, gives an empty URL, which the
        // pattern preview takes as no link.
        if (!QDir().mkpath(folder) || !copy.open(QIODevice::WriteOnly) || copy.write(page) != page.size()
            || !copy.commit())
            return QUrl();
        // The save may report success after a failed write: read it back.
        QFile written(path);
        if (!written.open(QIODevice::ReadOnly) || written.readAll() != page)
            return QUrl();
    }
    QUrl url = QUrl::fromLocalFile(path);
    if (!section.isEmpty())
        url.setFragment(section);
    return url;
}
