/*
 * Holds a skin in memory and moves it to and from a ZIP archive whose skin.xml member describes
 * the layout while the other members carry media. save() goes through archive(), which asks
 * xmlString() for the XML. xmlString() first runs assignUid(), so that the uids elements use as
 * media member names are unique, and then has the root element and each sound write themselves and
 * their media into the same ZipFile. load() opens the archive with size limits and hands skin.xml
 * to loadXml(), which rebuilds the element tree and the sounds. It then joins the media problems
 * elements reported through addMediaProblem() with the archive's own error into unreadParts().
 */
#include "skin/skin.h"

#include "foundation/bwprogress.h"
#include "foundation/bwsafefile.h"
#include "foundation/bwtexthelpers.h"
#include "foundation/bwuserfolders.h"
#include "foundation/bwxmldocument.h"
#include "foundation/zipfile.h"
#include "skin/skinelement.h"
#include "skin/skinsound.h"
#include "skin/skintextparser.h"
#include "skin/slmconfigskin.h"
#include "skin/slmconfigskinelement.h"
#include "skin/slmconfigskinsound.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QHash>
#include <QSet>
#include <QSettings>

namespace {

// Element trees nested deeper than this are refused: no real skin comes
// near it, and reading them would exhaust the stack.
constexpr int MaxNesting = 500;

// Uses the "Skin" translation context, the same one SkinElement uses for its picture messages.
QString tr(const char *text)
{
    return QCoreApplication::translate("Skin", text);
}

} // namespace

// Starts from the cleared state: a 640x480 window, grid 1 and an empty root, so root is not null
// once construction ends.
Skin::Skin()
{
    clear();
}

// Deleting root deletes the whole element tree, because each SkinElement deletes its children.
Skin::~Skin()
{
    delete root;
    delete parser;
    qDeleteAll(sounds);
    sounds.clear();
}

// Only grid, window size, root and the sound list are reset; margins, fileName and version keep
// their values.
void Skin::clear()
{
    grid = 1;
    setWindowSize(640, 480);
    delete root;
    root = new SkinElement(this);
    sounds.clear();
}

// The root is counted too, so an empty skin gives 1.
int Skin::count() const
{
    return root->count();
}

// Keeps the message for errorString() and also passes it on when a progress receiver is set.
void Skin::reportError(const QString &message)
{
    m_error = message;
    if (m_progress)
        m_progress->reportError(message);
}

// An empty archive() result means the ZIP could not be built, and m_error already holds the reason
// archive() copied from the zip.
int Skin::save(const QString &fileName)
{
    const QByteArray bytes = archive();
    if (bytes.isEmpty())
        return 1;
    if (!BwSafeFile::writeFile(fileName, bytes, &m_error))
        return 1;
    // Reached only after a successful write, so any earlier message is dropped.
    m_error.clear();
    return 0;
}

// skin.xml is built with the same ZipFile, so media members are added while the XML is written.
// The zip's error text becomes the skin's error, and it is empty when the ZIP was built.
QByteArray Skin::archive()
{
    ZipFile zip;
    zip.addFile(xmlString(&zip), QStringLiteral("skin.xml"));
    const QByteArray bytes = zip.toByteArray();
    m_error = zip.errorString();
    return bytes;
}

QByteArray Skin::xmlString(ZipFile *zip)
{
    // Uids have to be fresh before the elements save, because their media member names are built
    // from them.
    assignUid();
    QDomDocument document;
    QDomElement skinElement = document.createElement(QStringLiteral("skin"));
    document.appendChild(skinElement);
    SlmConfigSkin config(skinElement);
    config.setGrid(grid);
    config.setWidth(width);
    config.setHeight(height);
    config.setMarginLeft(marginleft);
    config.setMarginRight(marginright);
    config.setMarginTop(margintop);
    config.setMarginBottom(marginbottom);
    // Version 1 is always written, whatever version the file that was read had.
    config.setVersion(1);

    // Starting at -1 makes SkinElement::save skip the root's own fields, since it writes only when
    // its entry is 0 or more, and the first real element gets number 0.
    int counter = -1;
    root->save(config.elementsNode, zip, &counter);

    // Sounds are numbered from 0 on their own, apart from the elements.
    counter = 0;
    for (const SkinSound *sound : sounds) {
        sound->save(config.addNewSound(), zip, &counter);
        ++counter;
    }
    return QByteArrayLiteral("<?xml version='1.0' encoding='utf-8'?>\n") + xmlText(document, 2).toUtf8();
}

int Skin::load(const QString &name)
{
    fileName = name;
    m_error.clear();
    m_unreadParts.clear();
    ZipFile zip;
    zip.setMemberLimit(MaxMemberSize);
    zip.setUnpackLimit(MaxUnpackedSize);
    zip.open(name);
    const QByteArray data = zip.getFileData(QStringLiteral("skin.xml"));
    // An empty result covers both a missing member and an unreadable archive. The zip's own error
    // is preferred when it has one.
    if (data.isEmpty()) {
        const QString reason = zip.errorString().isEmpty()
            ? tr("The file %1 is not a skin file: it holds no skin.xml.").arg(isolatedPath(name))
            : zip.errorString();
        reportError(tr("Error: %1").arg(reason));
        // Returning before loadXml leaves the skin's previous contents untouched.
        return -2;
    }
    // A failure here has already been reported by loadXml, so it is passed straight back.
    const int result = loadXml(data, &zip);
    if (result != 0)
        return result;
    // Problems the elements reported while loading come first, and the archive's own error is put
    // in front of them.
    m_unreadParts = m_mediaProblems;
    if (!zip.errorString().isEmpty())
        m_unreadParts.prepend(zip.errorString());
    if (!m_unreadParts.isEmpty())
        reportError(tr("Error: %1").arg(m_unreadParts.join(QLatin1Char('\n'))));
    return result;
}

int Skin::loadXml(const QByteArray &data, ZipFile *zip)
{
    m_error.clear();
    // Cleared before the elements load, because loading elements appends to this list.
    m_mediaProblems.clear();
    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    // Nothing is replaced before this check, so a malformed document, or one nested deeper than
    // MaxNesting, leaves the skin as it was.
    if (!parseXmlDocument(data, MaxNesting, &document, &message, &line, &column)) {
        reportError(tr("Error: %1\nLine %2, Column %3")
                        .arg(firstStrongRun(message), QString::number(line), QString::number(column)));
        return -2;
    }

    SlmConfigSkin config(document.documentElement());
    grid = config.grid();
    // The window size is set before the root loads, because setAnchor inside SkinElement::load
    // reads skin->width and skin->height.
    setWindowSize(config.width(), config.height());
    marginleft = config.marginLeft();
    marginright = config.marginRight();
    margintop = config.marginTop();
    marginbottom = config.marginBottom();
    // Read before the root loads, because loadActionsAndModifiers checks for version 0.
    version = config.version();

    delete root;
    root = new SkinElement(this);
    root->load(config.elementsNode, zip);

    sounds.clear();
    for (SlmConfigSkinSound *node : config.sounds) {
        auto *sound = new SkinSound(this);
        sound->load(node, zip);
        sounds.append(sound);
    }
    return 0;
}

// Example: "2 big  buttons" becomes "2_big__buttons", gets "_" in front because it starts with a
// digit, and then "__" collapses, giving "_2_big_buttons". Upper-case letters are dropped, so
// callers lower the text first.
QString generateUid(const QString &text)
{
    QString uid;
    for (QChar c : text) {
        if (c == QLatin1Char(' '))
            c = QLatin1Char('_');
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('_'))
            uid += c;
    }
    if (uid.isEmpty())
        return QStringLiteral("_");
    if (uid.at(0).isDigit())
        uid.prepend(QLatin1Char('_'));
    while (uid.contains(QLatin1String("__")))
        uid.replace(QLatin1String("__"), QLatin1String("_"));
    return uid;
}

// Walks the tree with an explicit stack instead of recursion. Children are pushed in order and
// popped last first, so later siblings get their uids first. Example: three elements with id
// "Knob" get "knob", then "knob0", then "knob1", because nextCounter["knob"] goes from 0 to 2.
void Skin::assignUid()
{
    QVector<SkinElement *> stack{root};
    QSet<QString> given;
    // The counter each base goes on from: every candidate below it is
    // taken already, so many elements of one id cost no repeated probes.
    QHash<QString, int> nextCounter;
    while (!stack.isEmpty()) {
        SkinElement *element = stack.takeLast();
        // The root's fields are never written, so it gets no uid.
        if (element != root) {
            const QString base = generateUid(element->id.toLower());
            QString candidate = base;
            if (given.contains(candidate)) {
                int &n = nextCounter[base];
                do
                    candidate = base + QString::number(n++);
                while (given.contains(candidate));
            }
            given.insert(candidate);
            element->uid = candidate;
        }
        for (SkinElement *child : element->children)
            stack.append(child);
    }
}

QDir Skin::defaultSkinDirectory()
{
    return userDataFolder("general/skin/dir", {QStringLiteral("Verhoek"), QStringLiteral("Skins")});
}

QDir Skin::defaultControllerDirectory()
{
    return userDataFolder("general/controller/dir", {QStringLiteral("Verhoek"), QStringLiteral("Flash8Controller")});
}
